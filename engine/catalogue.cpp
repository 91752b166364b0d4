// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <algorithm>

#include "charset.h"

namespace drill {

TProgramText SourceLines;
TProgramText ShownLines;
std::uint8_t LineCount = 0;
std::string StatementLine1;
std::string StatementLine2;
std::string StatementLine3;

namespace {
constexpr const char* OutputFormat = "Формат вывода: всего 7 позиций; 2 десятичных знака.";
}  // namespace

// Line 6 of every kind starts with the Cyrillic у, and the с in "5*с", "с-7" and "var с," is Cyrillic too;
// every other c and y is Latin. The tests hold each of them to its place.
const std::array<TTaskText, TaskKinds> TaskCatalogue = {{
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

void CopyLine(TProgramLine& Dest, std::string_view Source) {
  Dest.Length = static_cast<std::uint8_t>(std::min<std::size_t>(Source.size(), MaxLineLength));
  std::copy_n(Source.begin(), Dest.Length, Dest.Chars.begin());
}

void LoadTask(int Kind) {
  const TTaskText& Task = TaskCatalogue[Kind - 1];
  StatementLine1 = Windows1251FromUtf8(Task.Statement1);
  StatementLine2 = Windows1251FromUtf8(Task.Statement2);
  StatementLine3 = Windows1251FromUtf8(Task.Statement3);
  LineCount = Task.LineCount;
  for (int Line = 1; Line <= LineCount; ++Line) CopyLine(SourceLines[Line], Windows1251FromUtf8(Task.Lines[Line - 1]));
}

}  // namespace drill
