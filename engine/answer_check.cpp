// SPDX-License-Identifier: MIT
#include "answer_check.h"

#include <string>

#include "catalogue.h"
#include "charset.h"
#include "controls.h"
#include "practice_run.h"
#include "run_facts.h"

namespace drill {

std::uint8_t SelCol = 0;
std::uint8_t SelRow = 0;
std::int32_t LastKey = 0;
std::int32_t SolvedState = 0;

namespace {

constexpr std::uint8_t MaxErrorCount = 255;

// Only the program's own characters are compared: past the end of a line, or below the last one, the buffer
// still holds bytes of an earlier exercise, and a key matching one of them must not be taken as right.
bool IsInsideProgram(int Line, int Position) {
  return Line >= 1 && Line <= MaxLines && Position <= SourceLines[Line].Length;
}

void ShowLabel5(const char* Utf8) {
  Window().SetCaption(TControl::Label5, Windows1251FromUtf8(Utf8));
  Window().SetVisible(TControl::Label5, true);
  Window().SetTimer1Enabled(true);
}

}  // namespace

void StringGrid1SelectCell(int ACol, int ARow, bool& /*CanSelect*/) {
  SelCol = static_cast<std::uint8_t>(ACol);
  SelRow = static_cast<std::uint8_t>(ARow);
}

void StringGrid1KeyPress(std::uint8_t Key) {
  LastKey = Key;
  if (IsAccepted(Key)) {
    const int Line = SelRow + 1;
    const int Position = SelCol + 1;
    if (IsInsideProgram(Line, Position) && Key == SourceLines[Line].Char(Position)) {
      ShownLines[Line].SetChar(Position, Key);
      Window().SetCellText(SelCol, SelRow, std::string(1, static_cast<char>(Key)));
      SolvedState = CountSolvedLines();
      ShowVerdict();
    } else {
      Window().SetCellText(SelCol, SelRow, BlankText);
    }
  }
  if (LastKey == EscapeKey) {
    SolvedState = Abandoned;
    ShowVerdict();
  }
}

int CountSolvedLines() {
  int Solved = 0;
  for (int Line = 1; Line <= LineCount; ++Line) {
    const TProgramLine& Shown = ShownLines[Line];
    const TProgramLine& Source = SourceLines[Line];
    if (Shown.Length != Source.Length) continue;
    bool Same = true;
    for (int Position = 1; Position <= Source.Length && Same; ++Position)
      Same = Shown.Char(Position) == Source.Char(Position);
    if (Same) ++Solved;
  }
  return Solved;
}

void ShowVerdict() {
  if (SolvedState == LineCount) {
    TaskGetsVerdict(TTaskOutcome::Solved, ErrorCount);
    ShowLabel5("Правильно !");
  }
  if (SolvedState == Abandoned) {
    // An 8-bit count that wrapped would turn 256 errors into a perfect score.
    if (ErrorCount < MaxErrorCount) ++ErrorCount;
    TaskGetsVerdict(TTaskOutcome::GivenUp, ErrorCount);
    ShowLabel5("Ошибка !!");
  }
}

void Timer1Timer() {
  Window().SetVisible(TControl::Label5, false);
  Window().RepaintGrid();
  PrepareNextTask();
  Window().SetTimer1Enabled(false);
}

}  // namespace drill
