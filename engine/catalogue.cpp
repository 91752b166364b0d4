// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <algorithm>
#include <optional>

#include "charset.h"

namespace drill {

// Keeps the exercise set that runs draw from and the buffers of the current task. The built-in
// UTF-8 table is converted to Windows-1251 once, on first use, and a set handed to UseExercises
// takes precedence over it. LoadTask then copies one exercise of the set in use into the statement
// lines, LineCount and SourceLines, leaving ShownLines alone.
TProgramText SourceLines;
TProgramText ShownLines;
std::uint8_t LineCount = 0;
std::string StatementLine1;
std::string StatementLine2;
std::string StatementLine3;

namespace {
// Empty while the built-in set is in use.
std::optional<TExerciseSet> LoadedSet;

constexpr const char* OutputFormat = "Формат вывода: всего 7 позиций; 2 десятичных знака.";
}  // namespace

// Line 6 of every kind starts with the Cyrillic у, and the с in "5*с", "с-7" and "var с," is Cyrillic too;
// every other c and y is Latin. The tests hold each of them to its place.
const std::array<TTaskText, BuiltInTaskKinds> TaskCatalogue = {{
    {"Увеличить целое число  с в пять раз:", OutputFormat, "", 8,
     {"program zadacha;", "    var c:integer;y:real;", "BEGIN", "writeln('введите c ');", "readln(c);",
      "у:=5*с;", "writeln('y=',y:7:2)", "END.", nullptr}},
    {"Уменьшить действительное число  с  на 7:", OutputFormat, "", 8,
     {"program zadacha;", "    var с,y:real;", "BEGIN", "writeln('введите c ');", "readln(c);", "у:=с-7;",
      "writeln('y=',y:7:2)", "END.", nullptr}},
    {"Определите целую  и дробную часть числа 57.234:", OutputFormat, "", 9,
     {"program zadacha;", "  const r=57.234;", "  var c:integer;y:real;", "BEGIN", "c:=trunc(r);",
      "у:=frac(r);", "writeln('c=',c);", "writeln('y=',y:7:2)", "END."}},
    {"Определите результат целочисленного деления 27 на a=4 и", "", "остаток от деления 27 на b=2.", 9,
     {"program zadacha;", "  const r=27; a=4; b=2;", "  var c,y:integer;", "BEGIN", "c:=r div a;",
      "у:=r mod b;", "writeln('c=',c);", "writeln('y=',y)", "END."}},
    {"Определите квадрат числа 12 и корень из этого числа:", OutputFormat, "", 9,
     {"program zadacha;", "  const r=12;", "  var c:integer;y:real;", "BEGIN", "c:=sqr(r);", "у:=sqrt(r);",
      "writeln('c=',c);", "writeln('y=',y:7:2)", "END."}},
}};

void CopyLine(TProgramLine& Dest, const TProgramLine& Source) {
  CopyLine(Dest, std::string_view(reinterpret_cast<const char*>(Source.Chars.data()), Source.Length));
}

// The minimum is taken before narrowing to 8 bits: 300 characters give a Length of 80, where
// narrowing first would give 44.
void CopyLine(TProgramLine& Dest, std::string_view Source) {
  Dest.Length = static_cast<std::uint8_t>(std::min<std::size_t>(Source.size(), MaxLineLength));
  std::copy_n(Source.begin(), Dest.Length, Dest.Chars.begin());
}

bool TExercise::operator==(const TExercise& Other) const {
  return Statement1 == Other.Statement1 && Statement2 == Other.Statement2 && Statement3 == Other.Statement3 &&
         Lines == Other.Lines;
}

// The order of the exercises counts, and two sets without a Scale are equal in that respect.
bool TExerciseSet::operator==(const TExerciseSet& Other) const {
  return Topic == Other.Topic && TasksPerRun == Other.TasksPerRun && Exercises == Other.Exercises &&
         AskPupilName == Other.AskPupilName && Scale == Other.Scale;
}

const TExerciseSet& BuiltInExercises() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const TExerciseSet BuiltIn = [] {
    TExerciseSet Set;
    Set.Topic = Windows1251FromUtf8(BuiltInTopic);
    for (const TTaskText& Task : TaskCatalogue) {
      TExercise& Exercise = Set.Exercises.emplace_back();
      Exercise.Statement1 = Windows1251FromUtf8(Task.Statement1);
      Exercise.Statement2 = Windows1251FromUtf8(Task.Statement2);
      Exercise.Statement3 = Windows1251FromUtf8(Task.Statement3);
      // The loop stops at LineCount because an eight-line task has a null pointer in its ninth
      // slot, which must not reach the conversion.
      for (int Line = 1; Line <= Task.LineCount; ++Line)
        Exercise.Lines.push_back(Windows1251FromUtf8(Task.Lines[Line - 1]));
    }
    return Set;
  }();
  return BuiltIn;
}

const TExerciseSet& Exercises() { return LoadedSet ? *LoadedSet : BuiltInExercises(); }

// Replaces the contents behind Exercises(), so references into an earlier loaded set must not be
// used afterwards.
void UseExercises(TExerciseSet Set) { LoadedSet = std::move(Set); }

int TasksPerRun() { return Exercises().TasksPerRun; }

void LoadTask(int Kind) {
  // Kind 1 reads index 0. The index is not checked, so Kind must lie within the set.
  const TExercise& Task = Exercises().Exercises[static_cast<std::size_t>(Kind - 1)];
  StatementLine1 = Task.Statement1;
  StatementLine2 = Task.Statement2;
  StatementLine3 = Task.Statement3;
  // The set must hold at most 20 lines per exercise, the size of SourceLines, since the loop below
  // writes every one.
  LineCount = static_cast<std::uint8_t>(Task.Lines.size());
  for (int Line = 1; Line <= LineCount; ++Line) CopyLine(SourceLines[Line], Task.Lines[Line - 1]);
}

}  // namespace drill
