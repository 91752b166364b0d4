// SPDX-License-Identifier: MIT
#include "practice_run.h"

#include <algorithm>

#include "catalogue.h"
#include "charset.h"
#include "controls.h"
#include "grade_scale.h"
#include "random_source.h"
#include "run_facts.h"

namespace drill {

std::uint8_t TasksStarted = 0;
std::bitset<256> UsedTasks;
std::uint8_t TaskKind = 0;
std::uint8_t ErrorCount = 0;
std::int32_t ScorePercent = 0;
std::string Grade;

namespace {
// The blank of line 1 always falls among its first seven characters: in the word "program" of the built-in
// exercises.
constexpr int FirstLineBlankRange = 7;

void SetCaptionUtf8(TControl Label, const char* Utf8, const std::string& Tail = {}) {
  Window().SetCaption(Label, Windows1251FromUtf8(Utf8) + Tail);
}
}  // namespace

void FormShow() {
  TasksStarted = 0;
  RunBegins();
  Randomize();
  PrepareNextTask();
}

void PrepareNextTask() {
  Window().SetVisible(TControl::Memo1, false);
  ++TasksStarted;
  if (TasksStarted > TasksPerRun()) {
    ShowFinalResult();
    return;
  }
  for (int Line = 1; Line <= MaxLines; ++Line) {
    SourceLines[Line].Length = 0;
    ShownLines[Line].Length = 0;
  }
  ClearGrid();
  do {
    TaskKind = static_cast<std::uint8_t>(1 + Random(static_cast<int>(Exercises().Exercises.size())));
  } while (UsedTasks.test(TaskKind));
  UsedTasks.set(TaskKind);
  StatementLine1.clear();
  StatementLine2.clear();
  StatementLine3.clear();
  LoadTask(TaskKind);
  TaskBegins(TaskKind, StatementLine1, StatementLine2, StatementLine3);
  BlankLines(LineCount);
  ShowTask();
}

void ClearGrid() {
  for (int Col = 0; Col < GridColumns; ++Col)
    for (int Row = 0; Row < GridRows; ++Row) Window().SetCellText(Col, Row, "");
}

namespace {
bool HasHideable(const TProgramLine& Line, int Range) {
  for (int Position = 1; Position <= Range; ++Position)
    if (IsHideable(Line.Char(Position))) return true;
  return false;
}
}  // namespace

int BlankRange(const TProgramLine& Line, int N) {
  // A first line shorter than seven characters must not draw past its end, where bytes of an earlier task lie;
  // one with nothing to hide among its first seven draws among all its characters, like any other line.
  const int FirstSeven = std::min<int>(FirstLineBlankRange, Line.Length);
  if (N == 1 && HasHideable(Line, FirstSeven)) return FirstSeven;
  // A teacher's empty line or comment is shown as it is: drawing there would never end.
  return HasHideable(Line, Line.Length) ? Line.Length : 0;
}

void BlankLines(int N) {
  for (int Line = 1; Line <= N; ++Line) {
    CopyLine(ShownLines[Line], SourceLines[Line]);
    const TProgramLine& Source = SourceLines[Line];
    const int Range = BlankRange(Source, Line);
    if (Range == 0) continue;
    int Position = 0;
    do {
      Position = 1 + Random(Range);
    } while (!IsHideable(Source.Char(Position)));
    ShownLines[Line].SetChar(Position, BlankMark);
  }
}

void ShowTask() {
  Window().SetCaption(TControl::Label2, StatementLine1);
  Window().SetCaption(TControl::Label3, StatementLine2);
  Window().SetCaption(TControl::Label4, StatementLine3);
  Window().SetTimer1Enabled(false);
  // Every line of the program, an empty one inside it too.
  for (int Line = 1; Line <= LineCount; ++Line) {
    const TProgramLine& Shown = ShownLines[Line];
    for (int Position = 1; Position <= Shown.Length; ++Position) {
      const std::uint8_t Code = Shown.Char(Position);
      Window().SetCellText(Position - 1, Line - 1,
                           Code == BlankMark ? BlankText : std::string(1, static_cast<char>(Code)));
    }
  }
}

void ShowFinalResult() {
  Window().SetVisible(TControl::StringGrid1, false);
  Window().DisableGrid();
  Window().MoveLabel(TControl::Label2, 300, 200);
  Window().MoveLabel(TControl::Label3, 300, 230);
  Window().MoveLabel(TControl::Label4, 300, 260);
  Window().SetVisible(TControl::Label1, false);
  SetCaptionUtf8(TControl::Label2, "Всего заданий  ", std::to_string(TasksPerRun()));
  SetCaptionUtf8(TControl::Label3, "Всего ошибок   ", std::to_string(ErrorCount));
  Window().SetVisible(TControl::Label2, true);
  Window().SetVisible(TControl::Label3, true);
  ScorePercent = ScoreFor(ErrorCount, TasksPerRun());
  const std::optional<TGradeScale>& Scale = Exercises().Scale;
  Grade = Scale ? GradeOn(*Scale, ScorePercent) : GradeFor(ScorePercent);
  // On the school's scale every grade, the lowest too, is one for the register.
  const bool Passed = Scale ? Scale->Steps.empty() || ScorePercent >= Scale->Steps.back().FromPercent : Grade != "2";
  RunFinishes(TasksPerRun(), ErrorCount, ScorePercent, {Grade, Scale.has_value(), Passed});
  if (!Scale && Grade == "2")
    SetCaptionUtf8(TControl::Label4, "Результат не засчитывается\u00A0");
  else
    SetCaptionUtf8(TControl::Label4, "Ваша оценка ", Grade);
  Window().SetVisible(TControl::Label4, true);
  Window().SetVisible(TControl::Label5, false);
}

std::string GradeFor(std::int32_t Score) {
  if (Score == 100) return "9";
  if (Score >= 85 && Score <= 99) return "8";
  if (Score >= 75 && Score <= 84) return "7";
  if (Score >= 65 && Score <= 74) return "6";
  return "2";
}

}  // namespace drill
