// SPDX-License-Identifier: MIT
#include "exercise_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "charset.h"
#include "fingerprint.h"
#include "folded_text.h"
#include "grade_scale.h"
#include "practice_run.h"
#include "results_folder_line.h"
#include "statement_width.h"
#include "text_file.h"

namespace drill {

bool TFileFault::operator==(const TFileFault& Other) const {
  return Fault == Other.Fault && Line == Other.Line && Column == Other.Column && Value == Other.Value &&
         Needed == Other.Needed && Character == Other.Character && Keyword == Other.Keyword && Text == Other.Text &&
         Exercise == Other.Exercise && ProgramLine == Other.ProgramLine && Places == Other.Places &&
         Place == Other.Place;
}

namespace {

constexpr char32_t CommentMark = U'#';
constexpr char KeywordEnd = ':';

// A line of the file in Windows-1251, with the first fault among its characters.
struct TLine {
  int Number = 0;
  std::string Text;  // a character without a code stands as '?'
  std::optional<TFileFault> CharacterFault;
};

// Into Line, whose text's room is kept from one line to the next. In a file read as Windows-1251, U+FFFD stands
// for the byte 0x98.
void ConvertLine(int Number, std::u32string_view Unicode, bool Windows1251, TLine& Line) {
  Line.Number = Number;
  Line.Text.clear();
  Line.CharacterFault.reset();
  for (std::size_t I = 0; I < Unicode.size(); ++I) {
    const char32_t C = Unicode[I];
    if (C >= 0x20 && C < 0x7F) {
      Line.Text.push_back(static_cast<char>(C));
      continue;
    }
    const auto Code = Windows1251Of(C);
    Line.Text.push_back(static_cast<char>(Code.value_or('?')));
    if (Line.CharacterFault) continue;
    const int Column = static_cast<int>(I) + 1;
    if (C == U'\t')
      Line.CharacterFault = TFileFault{TFault::Tab, Number, Column};
    else if (C < 0x20 || (C >= 0x7F && C <= 0x9F))
      Line.CharacterFault = TFileFault{TFault::ControlCharacter, Number, Column, 0, 0, C};
    else if (Windows1251 && C == 0xFFFD)
      Line.CharacterFault = TFileFault{TFault::NoLetterByte, Number, Column, 0x98};
    else if (!Code)
      Line.CharacterFault = TFileFault{TFault::NoWindows1251Code, Number, Column, 0, 0, C};
  }
}

struct TKeywordText {
  TKeyword Keyword;
  std::string Folded;
  bool ColonOptional;  // a number or a title for the teacher's eyes may follow, a colon or not
};

// Every keyword of the format: one row each, which the colon's check and the suggestion for a line the format
// does not know both read.
const std::vector<TKeywordText>& Keywords() {
  static const std::vector<TKeywordText> Words = {
      {TKeyword::Exercise, Windows1251FromUtf8("задание"), true},
      {TKeyword::Topic, Windows1251FromUtf8("тема"), false},
      {TKeyword::TasksPerRun, Windows1251FromUtf8("заданий в сеансе"), false},
      {TKeyword::Grades, Windows1251FromUtf8("оценки"), false},
      {TKeyword::Statement, Windows1251FromUtf8("условие"), false},
      {TKeyword::Program, Windows1251FromUtf8("программа"), false},
      {TKeyword::AskPupilName, Windows1251FromUtf8("спрашивать имя"), false},
      {TKeyword::ResultsFolder, Windows1251FromUtf8("итоги"), false},
  };
  return Words;
}

// What a line outside a program says: a keyword with the text after its colon, a keyword whose colon is missing,
// or nothing the file knows.
struct TMarker {
  enum TKind { None, Known, WithoutColon } Kind = None;
  TKeyword Keyword = TKeyword::Exercise;
  std::string Value;
};

bool IsCyrillicLetter(char Byte) {
  const auto Code = static_cast<std::uint8_t>(Byte);
  return Code >= 0xC0 || Code == 0xA8 || Code == 0xB8;
}

bool IsLetter(char Byte) { return IsCyrillicLetter(Byte) || std::isalpha(static_cast<unsigned char>(Byte)); }

// Whether folded Text begins with the word, which no letter follows.
bool BeginsWithWord(std::string_view Text, std::string_view Word) {
  return Text.substr(0, Word.size()) == Word && (Text.size() == Word.size() || !IsLetter(Text[Word.size()]));
}

TMarker MarkerOf(std::string_view Text) {
  const std::string_view Line = Trimmed(Text);
  // Every keyword begins with a Russian letter, and hardly a line of Pascal does: most lines end here.
  if (Line.empty() || !IsCyrillicLetter(Line[0])) return {};
  const std::size_t Colon = Line.find(KeywordEnd);
  const std::string Head = Folded(Line.substr(0, Colon));
  const std::string Whole = Folded(Line);
  for (const TKeywordText& Word : Keywords()) {
    if (Word.ColonOptional) {
      if (BeginsWithWord(Whole, Word.Folded)) return {TMarker::Known, Word.Keyword, {}};
      continue;
    }
    if (Colon != std::string_view::npos && Head == Word.Folded)
      return {TMarker::Known, Word.Keyword, std::string(Trimmed(Line.substr(Colon + 1)))};
    // No colon, or one further on: "Условие Найдите x", "Тема - циклы", "Условие Найдите: x".
    if (BeginsWithWord(Whole, Word.Folded)) return {TMarker::WithoutColon, Word.Keyword, {}};
  }
  return {};
}

// "да" or "нет" in any case; nothing for any other answer.
std::optional<bool> YesOrNo(std::string_view Value) {
  const std::string Answer = Folded(Value);
  if (Answer == Windows1251FromUtf8("да")) return true;
  if (Answer == Windows1251FromUtf8("нет")) return false;
  return std::nullopt;
}

// The edits (a letter put in, left out or changed) from one text to the other.
std::size_t EditDistance(std::string_view A, std::string_view B) {
  std::vector<std::size_t> Row(B.size() + 1);
  for (std::size_t J = 0; J <= B.size(); ++J) Row[J] = J;
  for (std::size_t I = 1; I <= A.size(); ++I) {
    std::size_t Diagonal = Row[0];
    Row[0] = I;
    for (std::size_t J = 1; J <= B.size(); ++J) {
      const std::size_t Above = Row[J];
      Row[J] = std::min({Row[J] + 1, Row[J - 1] + 1, Diagonal + (A[I - 1] == B[J - 1] ? 0 : 1)});
      Diagonal = Above;
    }
  }
  return Row[B.size()];
}

// The keyword a line the format does not know was most likely meant to begin with: "Задача 1" for "Задание",
// "Услвие: x" for "Условие". The line's first words are compared, as many as the keyword has, up to a colon;
// none is suggested when even the nearest needs more edits than half its letters.
std::optional<TKeyword> ResemblingKeyword(std::string_view Text) {
  const std::string Line = Folded(Text.substr(0, Text.find(KeywordEnd)));
  std::optional<TKeyword> Nearest;
  std::size_t Least = std::numeric_limits<std::size_t>::max();
  for (const TKeywordText& Word : Keywords()) {
    const auto Words = static_cast<std::size_t>(std::count(Word.Folded.begin(), Word.Folded.end(), ' ')) + 1;
    std::size_t End = 0;
    for (std::size_t Found = 0; Found < Words && End != std::string::npos; ++Found)
      End = Line.find(' ', End + (Found > 0 ? 1 : 0));
    const std::size_t Distance = EditDistance(std::string_view(Line).substr(0, End), Word.Folded);
    if (Distance * 2 <= Word.Folded.size() && Distance < Least) {
      Least = Distance;
      Nearest = Word.Keyword;
    }
  }
  return Nearest;
}

// The start of a line as read, for a fault to quote: a file read in the wrong encoding shows at once.
std::string QuotedStart(std::string_view Text) {
  // A tab or a control character would not show in the quote: a space stands for it.
  std::string Shown(Text);
  std::replace_if(Shown.begin(), Shown.end(), [](char C) { return static_cast<std::uint8_t>(C) < 0x20; }, ' ');
  const std::string_view Line = Trimmed(Shown);
  if (Line.size() <= QuotedLineLength) return std::string(Line);
  return std::string(Trimmed(Line.substr(0, QuotedLineLength))) + "...";
}

// The fault with the start of Text to quote.
TFileFault Quoting(TFileFault Fault, std::string_view Text) {
  const std::string Quoted = QuotedStart(Text);
  std::copy(Quoted.begin(), Quoted.end(), Fault.Text.begin());
  return Fault;
}

TFault ScaleFaultOf(TScaleFault Fault) {
  switch (Fault) {
    case TScaleFault::Empty: return TFault::GradeScaleEmpty;
    case TScaleFault::UnknownWord: return TFault::GradeScaleUnknownWord;
    case TScaleFault::Incomplete: return TFault::GradeScaleIncomplete;
    case TScaleFault::ThresholdOutOfRange: return TFault::GradeThresholdOutOfRange;
    case TScaleFault::ThresholdsOutOfOrder: return TFault::GradeThresholdsOutOfOrder;
    case TScaleFault::WithoutOtherwise: return TFault::GradeScaleWithoutOtherwise;
    case TScaleFault::AfterOtherwise: return TFault::GradeScaleAfterOtherwise;
  }
  return TFault::GradeScaleUnknownWord;
}

bool IsBlank(std::string_view Text) { return Trimmed(Text).empty(); }

// What an editor's typography puts in a program line for a character Pascal needs: quotes for the apostrophe, the
// no-break space for the space, dashes for the minus. A statement keeps them.
std::optional<TFault> TypographicFault(std::uint8_t Code) {
  switch (Code) {
    case 0x82: case 0x84: case 0x91: case 0x92: case 0x93: case 0x94: case 0xAB: case 0xBB:
      return TFault::TypographicQuote;
    case 0xA0: return TFault::NoBreakSpace;
    case 0x96: case 0x97: return TFault::TypographicDash;
    default: return std::nullopt;
  }
}

bool HasHideable(std::string_view Text) {
  return std::any_of(Text.begin(), Text.end(), [](char C) { return IsHideable(static_cast<std::uint8_t>(C)); });
}

class TParser {
 public:
  explicit TParser(TFileOrigin Origin) : Origin(Origin) { Set.Topic = BuiltInExercises().Topic; }

  TExerciseFile Read(const TTextLines& Lines) {
    std::u32string Unicode;
    for (std::size_t I = 0; I < Lines.Count(); ++I) {
      if (Lines.First(I) == CommentMark) continue;
      if (const auto Ascii = Lines.PrintableAscii(I)) {
        Line.Number = static_cast<int>(I) + 1;
        Line.Text.assign(*Ascii);
        Line.CharacterFault.reset();
      } else {
        Lines.Decode(I, Unicode);
        ConvertLine(static_cast<int>(I) + 1, Unicode, Lines.IsWindows1251(), Line);
      }
      TakeLine(Line);
    }
    FinishExercise();
    return Result();
  }

 private:
  struct TDraft {
    int Line = 0;
    int Number = 0;  // from 1 in the file; 0 for a program outside any exercise
    bool Counted = true;  // false past MaxExercises, or for a program outside any exercise
    TExercise Exercise;
    int StatementLines = 0;
    bool ProgramStarted = false;
    int ProgramLine = 0;  // the line "Программа:"
    // Blank lines after the last program line read: inside the program once another follows, else after its end.
    std::vector<std::string> PendingBlankLines;
    int ProgramLines = 0;
    bool Hideable = false;  // whether a program line has a character to hide
    bool Discarding = false;  // the lines of a second program are taken for no exercise
  };

  void Fault(TFileFault F) { Faults.push_back(F); }
  void Fault(TFault F, int Line, long long Value = 0) { Faults.push_back(TFileFault{F, Line, 0, Value}); }

  void TakeLine(const TLine& Line) {
    LineFaults = Faults.size();
    if (Line.CharacterFault) Fault(*Line.CharacterFault);
    const TMarker Marker = MarkerOf(Line.Text);
    if (InProgram) {
      if (Marker.Kind == TMarker::None) return TakeProgramLine(Line);
      InProgram = false;
    }
    if (IsBlank(Line.Text)) return;
    ++LinesOutsidePrograms;
    switch (Marker.Kind) {
      case TMarker::None:
        return TakeUnknownLine(Line);
      case TMarker::WithoutColon:
        return Fault(TFileFault{TFault::MissingColon, Line.Number, 0, 0, 0, 0, Marker.Keyword, {}});
      case TMarker::Known:
        break;
    }
    switch (Marker.Keyword) {
      case TKeyword::Exercise: return StartExercise(Line.Number);
      case TKeyword::Topic: return TakeTopic(Line, Marker.Value);
      case TKeyword::TasksPerRun: return TakeTasksPerRun(Line.Number, Marker.Value);
      case TKeyword::Grades: return TakeGradeScale(Line.Number, Marker.Value);
      case TKeyword::Statement: return TakeStatement(Line, Marker.Value);
      case TKeyword::Program: return StartProgram(Line.Number, Marker.Value);
      case TKeyword::AskPupilName: return TakeAskPupilName(Line.Number, Marker.Value);
      case TKeyword::ResultsFolder: return TakeResultsFolder(Line, Marker.Value);
    }
  }

  void TakeUnknownLine(const TLine& Line) {
    // A line of Pascal in an exercise that has no program yet: the program's first line, "Программа:" forgotten.
    // Said once, and the lines after it read as the program's.
    if (Draft && Draft->Line > 0 && !Draft->ProgramStarted && !IsCyrillicLetter(Trimmed(Line.Text)[0])) {
      Fault(TFault::ProgramMarkerMissing, Line.Number);
      BeginProgram(Line.Number);
      return TakeProgramLine(Line);
    }
    ++UnknownLines;
    TFileFault Unknown = Quoting(TFileFault{TFault::UnknownLine, Line.Number}, Line.Text);
    Unknown.Keyword = ResemblingKeyword(Line.Text);
    Fault(Unknown);
  }

  void BeginProgram(int Line) {
    Draft->ProgramStarted = true;
    Draft->ProgramLine = Line;
    InProgram = true;
  }

  void StartExercise(int Line) {
    FinishExercise();
    ++ExerciseCount;
    if (ExerciseCount == MaxExercises + 1) Fault(TFault::TooManyExercises, Line);
    Draft = TDraft{};
    Draft->Line = Line;
    Draft->Number = ExerciseCount;
    Draft->Counted = ExerciseCount <= MaxExercises;
  }

  void FinishExercise() {
    if (!Draft || Draft->Line == 0) return Draft.reset();
    const TExercise& Exercise = Draft->Exercise;
    if (Exercise.Statement1.empty() && Exercise.Statement2.empty() && Exercise.Statement3.empty())
      Fault(TFault::NoStatement, Draft->Line);
    if (Exercise.Lines.empty())
      Fault(TFault::NoProgram, Draft->Line);
    else if (!Draft->Hideable)
      Fault(TFault::NothingToHide, Draft->ProgramLine);
    if (Draft->Counted) Set.Exercises.push_back(std::move(Draft->Exercise));
    Draft.reset();
  }

  void TakeTopic(const TLine& Line, const std::string& Value) {
    if (TopicLine) return Fault(TFault::SecondTopic, Line.Number);
    TopicLine = Line.Number;
    if (Value.empty()) return Fault(TFault::EmptyTopic, Line.Number);
    if (Value.size() > MaxTopicLength) Fault(TFault::TopicTooLong, Line.Number, static_cast<long long>(Value.size()));
    Set.Topic = Value;
  }

  void TakeTasksPerRun(int Line, const std::string& Value) {
    if (TasksLine) return Fault(TFault::SecondTasksPerRun, Line);
    TasksLine = Line;
    const bool Digits = !Value.empty() && Value.size() <= 9 &&
                        std::all_of(Value.begin(), Value.end(), [](char C) { return C >= '0' && C <= '9'; });
    if (!Digits) return Fault(TFault::TasksPerRunNotANumber, Line);
    const long long Tasks = std::stoll(Value);
    if (Tasks < 1 || Tasks > MaxTasksPerRun) return Fault(TFault::TasksPerRunOutOfRange, Line, Tasks);
    Set.TasksPerRun = static_cast<int>(Tasks);
    TasksValid = true;
  }

  void TakeGradeScale(int Line, const std::string& Value) {
    if (GradesLine) return Fault(TFault::SecondGradeScale, Line);
    GradesLine = Line;
    TScaleReading Reading = ReadGradeScale(Value);
    for (const TScaleProblem& Problem : Reading.Problems)
      Fault(Quoting(TFileFault{ScaleFaultOf(Problem.Fault), Line, 0, Problem.Value, Problem.Needed}, Problem.Word));
    Set.Scale = std::move(Reading.Scale);
  }

  void TakeAskPupilName(int Line, const std::string& Value) {
    if (AskPupilNameLine) return Fault(TFault::SecondAskPupilName, Line);
    AskPupilNameLine = Line;
    const std::optional<bool> Ask = YesOrNo(Value);
    if (!Ask) return Fault(TFault::AskPupilNameNotYesOrNo, Line);
    Set.AskPupilName = *Ask;
  }

  void TakeResultsFolder(const TLine& Line, const std::string& Value) {
    if (ResultsLine) return Fault(TFault::SecondResultsFolder, Line.Number);
    ResultsLine = Line.Number;
    if (Line.CharacterFault) return;
    const int Column = static_cast<int>(Line.Text.find(Value, Line.Text.find(KeywordEnd))) + 1;
    if (const auto F = ResultsFolderFault(Line.Number, Column, Value)) return Fault(*F);
    ResultsFolder = Utf8FromWindows1251(Value);
  }

  void TakeStatement(const TLine& Line, const std::string& Value) {
    if (!Draft || Draft->Line == 0) return Fault(TFault::StatementOutsideExercise, Line.Number);
    if (Draft->ProgramStarted) return Fault(TFault::StatementAfterProgram, Line.Number);
    if (++Draft->StatementLines > MaxStatementLines) {
      if (Draft->StatementLines == MaxStatementLines + 1) Fault(TFault::TooManyStatementLines, Line.Number);
      return;
    }
    if (!Line.CharacterFault && StatementWidth(Value) > StatementWidthLimit)
      Fault(TFileFault{TFault::StatementTooWide, Line.Number, 0, StatementWidth(Value), TypicalLetterWidth()});
    TExercise& Exercise = Draft->Exercise;
    (Draft->StatementLines == 1 ? Exercise.Statement1 : Draft->StatementLines == 2 ? Exercise.Statement2
                                                                                   : Exercise.Statement3) = Value;
  }

  void StartProgram(int Line, const std::string& Value) {
    if (!Value.empty()) Fault(TFault::TextAfterProgramMarker, Line);
    if (!Draft) {
      Fault(TFault::ProgramOutsideExercise, Line);
      // Its lines are still read, for their own faults, into an exercise that is not kept.
      Draft = TDraft{};
      Draft->Counted = false;
    } else if (Draft->ProgramStarted) {
      Fault(TFault::SecondProgram, Line);
      Draft->Discarding = true;
    }
    BeginProgram(Line);
  }

  void TakeProgramLine(const TLine& Line) {
    if (Draft->Discarding) return;
    if (IsBlank(Line.Text)) {
      // Shown as written when a program line follows; blank lines before the first and after the last are not
      // the program's.
      if (Draft->ProgramLines > 0) Draft->PendingBlankLines.push_back(Line.Text);
      return;
    }
    for (std::string& Blank : std::exchange(Draft->PendingBlankLines, {}))
      if (TakeRow(Line.Number)) Draft->Exercise.Lines.push_back(std::move(Blank));
    const bool Taken = TakeRow(Line.Number);
    if (Taken) {
      Draft->Hideable = Draft->Hideable || HasHideable(Line.Text);
      CheckProgramLine(Line);
      Draft->Exercise.Lines.push_back(Line.Text);
    }
    // Every fault of the line says which exercise and which line of its program it is, as the teacher sees them.
    for (std::size_t I = LineFaults; I < Faults.size(); ++I) {
      Faults[I] = Quoting(Faults[I], Line.Text);
      Faults[I].Exercise = Draft->Number;
      Faults[I].ProgramLine = Draft->ProgramLines;
    }
  }

  // Whether the program has a row of the grid's view left for one more line.
  bool TakeRow(int Line) {
    if (++Draft->ProgramLines <= MaxProgramLines) return true;
    if (Draft->ProgramLines == MaxProgramLines + 1) Fault(TFault::TooManyProgramLines, Line);
    return false;
  }

  void CheckProgramLine(const TLine& Line) {
    const std::string& Text = Line.Text;
    if (Text.size() > MaxProgramLineLength)
      Fault(TFault::ProgramLineTooLong, Line.Number, static_cast<long long>(Text.size()));
    if (const auto Mark = Text.find(static_cast<char>(BlankMark)); Mark != std::string::npos)
      Fault(TFileFault{TFault::BlankMarkInProgram, Line.Number, static_cast<int>(Mark) + 1});
    // One fault for each kind of typographic character, naming every place of it, so that one check shows them all.
    const std::size_t First = Faults.size();
    for (std::size_t I = 0; I < Text.size(); ++I) {
      const auto Typographic = TypographicFault(static_cast<std::uint8_t>(Text[I]));
      if (!Typographic) continue;
      const TPlace Place{static_cast<int>(I) + 1, UnicodeOf(static_cast<std::uint8_t>(Text[I]))};
      auto Same = std::find_if(Faults.begin() + static_cast<std::ptrdiff_t>(First), Faults.end(),
                               [&](const TFileFault& F) { return F.Fault == *Typographic; });
      if (Same == Faults.end()) {
        Fault(TFileFault{*Typographic, Line.Number, Place.Column, 0, 0, Place.Character});
        Same = Faults.end() - 1;
      }
      if (Same->Places < static_cast<int>(MaxPlacesNamed)) Same->Place[static_cast<std::size_t>(Same->Places)] = Place;
      ++Same->Places;
    }
  }

  TExerciseFile Result() {
    TExerciseFile File;
    const bool SaidAnything =
        ExerciseCount > 0 || TopicLine || TasksLine || GradesLine || AskPupilNameLine || !Faults.empty();
    if (Origin == TFileOrigin::Default && !SaidAnything) {
      File.ResultsFolder = std::move(ResultsFolder);
      return File;
    }
    // A file whose lines the drill mostly cannot read is in another encoding, or no file of exercises at all: said
    // once rather than line by line.
    if (UnknownLines >= 3 && UnknownLines * 2 > LinesOutsidePrograms) {
      File.Faults.push_back({TFault::MostlyUnreadable, 0, 0, UnknownLines, LinesOutsidePrograms});
      return File;
    }
    if (ExerciseCount == 0) Fault(TFault::NoExercises, 0);
    if (ExerciseCount > 0 && (TasksValid || !TasksLine) && ExerciseCount < Set.TasksPerRun)
      Fault(TFileFault{TFault::FewerExercisesThanTasks, TasksLine, 0, ExerciseCount, Set.TasksPerRun});
    // Faults of the file as a whole come after those of its lines, from which they follow.
    const auto Order = [](const TFileFault& F) { return F.Line == 0 ? std::numeric_limits<int>::max() : F.Line; };
    std::stable_sort(Faults.begin(), Faults.end(),
                     [&](const TFileFault& A, const TFileFault& B) { return Order(A) < Order(B); });
    File.Faults = std::move(Faults);
    if (File.Faults.empty()) {
      File.Set = std::move(Set);
      File.ResultsFolder = std::move(ResultsFolder);
    }
    return File;
  }

  TFileOrigin Origin;
  TLine Line;  // the line being read
  std::size_t LineFaults = 0;  // the first of Faults found in it
  TExerciseSet Set;
  std::vector<TFileFault> Faults;
  std::optional<TDraft> Draft;
  bool InProgram = false;
  int ExerciseCount = 0;
  int LinesOutsidePrograms = 0;  // but blank ones
  int UnknownLines = 0;
  int TopicLine = 0;
  int TasksLine = 0;
  bool TasksValid = false;
  int GradesLine = 0;
  int AskPupilNameLine = 0;
  int ResultsLine = 0;
  std::string ResultsFolder;  // UTF-8
};

TFault FaultOf(TTextFault Fault) {
  switch (Fault) {
    case TTextFault::Empty: return TFault::Empty;
    case TTextFault::NotText: return TFault::NotText;
    case TTextFault::MixedEncodings: return TFault::MixedEncodings;
    case TTextFault::Koi8r: return TFault::Koi8r;
    case TTextFault::Cp866: return TFault::Cp866;
    case TTextFault::OddUtf16: return TFault::OddUtf16;
    case TTextFault::BadUtf8AfterBom: return TFault::BadUtf8AfterBom;
    case TTextFault::None: break;
  }
  return TFault::NotText;
}

}  // namespace

std::vector<TKeyword> FileKeywords() {
  std::vector<TKeyword> List;
  for (const TKeywordText& Word : Keywords()) List.push_back(Word.Keyword);
  return List;
}

TExerciseFile ReadExerciseFile(std::string_view Bytes, TFileOrigin Origin) {
  TExerciseFile File;
  if (static_cast<long long>(Bytes.size()) > MaxExerciseFileBytes) {
    File.Faults.push_back({TFault::TooLarge, 0, 0, static_cast<long long>(Bytes.size())});
    return File;
  }
  const TTextLines Text = DecodeTextLines(Bytes);
  if (Text.Fault == TTextFault::Empty && Origin == TFileOrigin::Default) return File;
  if (Text.Fault != TTextFault::None) {
    File.Faults.push_back({FaultOf(Text.Fault)});
    return File;
  }
  File = TParser(Origin).Read(Text);
  File.Fingerprint = FingerprintOf(Bytes);
  return File;
}

}  // namespace drill
