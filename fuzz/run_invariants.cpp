// SPDX-License-Identifier: MIT
#include "run_invariants.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "answer_check.h"
#include "catalogue.h"
#include "controls.h"
#include "engine_invariants.h"
#include "practice_run.h"
#include "recording_window.h"

using drill::TControl;

// Arguments are only evaluated when the condition fails: the checks run after every event.
#define REQUIRE(Condition, ...) \
  do {                          \
    if (!(Condition)) Fail(__VA_ARGS__); \
  } while (false)

namespace {

const char* const Verdicts[] = {"Правильно !", "Ошибка !!"};

[[noreturn, gnu::format(printf, 1, 2)]] void Fail(const char* Format, ...) {
  std::va_list Arguments;
  va_start(Arguments, Format);
  std::fputs("invariant broken: ", stderr);
  std::vfprintf(stderr, Format, Arguments);
  std::fputc('\n', stderr);
  va_end(Arguments);
  std::abort();
}

static_assert(std::has_unique_object_representations_v<drill::TProgramText>, "compared byte by byte");
bool SameBytes(const drill::TProgramText& A, const drill::TProgramText& B) {
  return std::memcmp(&A, &B, sizeof A) == 0;
}

constexpr TControl ShownControls[] = {TControl::Label1, TControl::Label2, TControl::Label3,
                                      TControl::Label4, TControl::Label5, TControl::StringGrid1};
constexpr TControl MovedLabels[] = {TControl::Label2, TControl::Label3, TControl::Label4};
constexpr TControl CaptionedLabels[] = {TControl::Label2, TControl::Label3, TControl::Label4, TControl::Label5};

}  // namespace

void TRunInvariants::Check() {
  REQUIRE(drill::TasksStarted >= 1 && drill::TasksStarted <= drill::TasksPerRun() + 1, "TasksStarted is %d",
          drill::TasksStarted);
  REQUIRE(drill::ErrorCount >= LastErrorCount, "ErrorCount went from %d to %d", LastErrorCount, drill::ErrorCount);
  LastErrorCount = drill::ErrorCount;
  REQUIRE(drill::SelCol < drill::GridColumns && drill::SelRow < drill::GridRows, "selected cell %d, %d",
          drill::SelCol, drill::SelRow);
  // The window changes only through its operations, each of which it logs, and what the cells must show depends
  // only on the line buffers: a check whose inputs did not change would find what it found last time.
  const bool LinesChanged = !SameBytes(drill::ShownLines, CheckedShownLines) ||
                            !SameBytes(drill::SourceLines, CheckedSourceLines) || drill::LineCount != CheckedLineCount;
  const bool WindowChanged = Win.Log.size() != CheckedLogSize || drill::TasksStarted != CheckedTasksStarted;
  if (LinesChanged) {
    const std::string Lines = LinesFault();
    REQUIRE(Lines.empty(), "%s", Lines.c_str());
    const std::string Cells = CellsFault(Win.AllCells());
    REQUIRE(Cells.empty(), "%s", Cells.c_str());
  } else {
    CheckWrittenCells();
  }
  if (WindowChanged) {
    CheckVerdict();
    CheckResultScreen();
  }
  CheckedLogSize = Win.Log.size();
  CheckedTasksStarted = drill::TasksStarted;
  CheckedShownLines = drill::ShownLines;
  CheckedSourceLines = drill::SourceLines;
  CheckedLineCount = drill::LineCount;
}

// The cells written since the last check, as the window's log names them: "cell <col> <row> <text>".
void TRunInvariants::CheckWrittenCells() const {
  for (std::size_t I = CheckedLogSize; I < Win.Log.size(); ++I) {
    int Col = 0;
    int Row = 0;
    if (std::sscanf(Win.Log[I].c_str(), "cell %d %d", &Col, &Row) != 2) continue;
    const std::string Fault = CellFault(Win.AllCells(), Col, Row);
    REQUIRE(Fault.empty(), "%s", Fault.c_str());
  }
}

// One label holds the verdict, empty until the first one; a verdict is on screen exactly while the pause runs.
void TRunInvariants::CheckVerdict() const {
  const std::string& Caption = Win.Caption(TControl::Label5);
  REQUIRE(Caption.empty() || Caption == Verdicts[0] || Caption == Verdicts[1], "Label5 says \"%s\"", Caption.c_str());
  for (TControl Label : {TControl::Label2, TControl::Label3, TControl::Label4})
    for (const char* Verdict : Verdicts)
      REQUIRE(Win.Caption(Label) != Verdict, "%s shows a verdict", NameOf(Label));
  const bool Shown = Win.IsVisible(TControl::Label5) && !Caption.empty();
  REQUIRE(Shown == Win.TimerEnabled, "verdict %s while the timer is %s", Shown ? "shown" : "hidden",
          Win.TimerEnabled ? "on" : "off");
}

TRunInvariants::TScreen TRunInvariants::Screen() const {
  TScreen Now;
  for (int Row = 0; Row < drill::GridRows; ++Row)
    for (int Col = 0; Col < drill::GridColumns; ++Col) Now.Cells[Row * drill::GridColumns + Col] = Win.Cell(Col, Row);
  for (std::size_t I = 0; I < std::size(ShownControls); ++I) Now.Visible[I] = Win.IsVisible(ShownControls[I]);
  for (std::size_t I = 0; I < std::size(MovedLabels); ++I) Now.Positions[I] = Win.Position(MovedLabels[I]);
  for (std::size_t I = 0; I < std::size(CaptionedLabels); ++I) Now.Captions[I] = Win.Caption(CaptionedLabels[I]);
  Now.GridEnabled = Win.GridEnabled;
  return Now;
}

// The result screen hides and disables the grid, and from then on only the help comes and goes.
void TRunInvariants::CheckResultScreen() {
  if (drill::TasksStarted <= drill::TasksPerRun()) return;
  REQUIRE(!Win.IsVisible(TControl::StringGrid1) && !Win.GridEnabled, "the grid is still usable on the result screen");
  TScreen Now = Screen();
  if (!ResultShown) {
    ResultShown = true;
    ResultScreen = std::move(Now);
    return;
  }
  REQUIRE(Now.Cells == ResultScreen.Cells, "a cell changed on the result screen");
  REQUIRE(Now.Visible == ResultScreen.Visible, "a control came or went on the result screen");
  REQUIRE(Now.Positions == ResultScreen.Positions, "a label moved on the result screen");
  REQUIRE(Now.Captions == ResultScreen.Captions, "a caption changed on the result screen");
  REQUIRE(Now.GridEnabled == ResultScreen.GridEnabled, "the grid was enabled on the result screen");
}
