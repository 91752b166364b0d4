// SPDX-License-Identifier: MIT
#include "web_form.h"

#include <utility>

#include "charset.h"
#include "form_layout.h"
#include "layout_json.h"
#include "page_bridge.h"
#include "run_facts.h"

namespace layout = drill::layout;
using drill::TControl;
using drill::grid::TCell;
using drill::grid::TMove;

namespace {

// The same number indexes Visible, which has seven slots, and names the control to the page, so a
// control's value must lie in 0..6 and mean the same on both sides.
int IndexOf(TControl Control) { return static_cast<int>(Control); }

// More than a platform keeps of what was typed in a task (255 characters), however long the pupil types.
constexpr std::size_t MaxTypedBytes = 1024;

}  // namespace

// Memo1 starts hidden and the other controls shown. The form is connected last, once its own state
// is set; the destructor disconnects it.
TWebForm::TWebForm()
    : Cursor(drill::GridColumns, drill::GridRows, layout::GridColWidth, layout::GridRowHeight) {
  Visible.fill(true);
  Visible[IndexOf(TControl::Memo1)] = false;
  drill::ConnectWindow(this);
}

TWebForm::~TWebForm() { drill::ConnectWindow(nullptr); }

// The page is built first because the overrides below act on its elements.
void TWebForm::Show() {
  drill_page_build(LayoutJson().c_str());
  FormShow();
  ShowCurrent();
  TellTaskShown();
}

// FormShow is not called here. With GridEnabled false, GridTakesInput turns input away and
// RunUnderWay answers false.
void TWebForm::ShowRefusal(const std::string& Heading, const std::string& Faults) {
  drill_page_build(LayoutJson().c_str());
  GridEnabled = false;
  drill_page_show_faults(Heading.c_str(), Faults.c_str());
}

// A cell outside the grid is ignored. Typing goes along to mark text written by the key being
// handled.
void TWebForm::SetCellText(int ACol, int ARow, const std::string& Text) {
  if (ACol < 0 || ACol >= drill::GridColumns || ARow < 0 || ARow >= drill::GridRows) return;
  drill_page_set_cell(ACol, ARow, drill::Utf8FromWindows1251(Text).c_str(), Typing);
}

// The page changes the cells as they are written; the browser draws them before it takes the next event.
void TWebForm::RepaintGrid() {}

void TWebForm::SetVisible(TControl Control, bool Shown) {
  Visible[IndexOf(Control)] = Shown;
  drill_page_set_visible(IndexOf(Control), Shown);
}

bool TWebForm::IsHelpVisible() const { return Visible[IndexOf(TControl::Memo1)]; }

// TimerTick also reads this flag, as the sign that the run has ended.
void TWebForm::DisableGrid() {
  GridEnabled = false;
  drill_page_disable_grid();
}

void TWebForm::MoveLabel(TControl Label, int Left, int Top) { drill_page_move(IndexOf(Label), Left, Top); }

void TWebForm::SetCaption(TControl Label, const std::string& Caption) {
  drill_page_set_caption(IndexOf(Label), drill::Utf8FromWindows1251(Caption).c_str());
}

void TWebForm::SetTimer1Enabled(bool Enabled) {
  // A browser timer started again would start its interval anew: an enabled timer is left alone.
  if (Enabled == Timer1Enabled) return;
  Timer1Enabled = Enabled;
  drill_page_timer(Enabled, layout::PauseMilliseconds);
  // The pause starts at a task's first verdict: the task has ended.
  if (Enabled) TellTaskEnded();
}

// True for each key in the table, even if the cell stays where it is; false leaves the key
// unhandled. Ctrl changes only Home and End: Ctrl+Home goes to FirstCell, Ctrl+Left is a plain
// Left.
bool TWebForm::GridMoveKey(const std::string& Key, bool Ctrl) {
  static const std::pair<const char*, TMove> Moves[] = {
      {"ArrowLeft", TMove::Left}, {"ArrowRight", TMove::Right},  {"ArrowUp", TMove::Up},
      {"ArrowDown", TMove::Down}, {"PageUp", TMove::PageUp},     {"PageDown", TMove::PageDown},
      {"Home", TMove::Home},      {"End", TMove::End},
  };
  for (const auto& [Name, Move] : Moves) {
    if (Key != Name) continue;
    TMove Target = Move;
    if (Ctrl && Move == TMove::Home) Target = TMove::FirstCell;
    if (Ctrl && Move == TMove::End) Target = TMove::LastCell;
    if (GridTakesInput()) MoveCurrent(Cursor.Target(Target));
    return true;
  }
  return false;
}

void TWebForm::GridCharacter(char32_t Character) {
  if (!GridTakesInput()) return;
  // A character the page has no code for never reaches the engine.
  const auto Code = drill::Windows1251Of(Character);
  if (!Code) return;
  // Recorded before the engine sees the key, so a character that brings the verdict is in what
  // TellTaskEnded sends. During the pause nothing is added. The limit is checked before appending,
  // so a whole character is kept: 1023 bytes and a two-byte letter make 1025.
  if (!Timer1Enabled && TypedInTask.size() < MaxTypedBytes)
    TypedInTask += drill::Utf8FromWindows1251(std::string(1, static_cast<char>(*Code)));
  Typing = true;
  StringGrid1KeyPress(*Code);
  Typing = false;
}

void TWebForm::GridEscape() {
  if (GridTakesInput()) StringGrid1KeyPress(drill::EscapeKey);
}

void TWebForm::GridClick(int X, int Y) {
  if (!GridTakesInput()) return;
  if (const auto Cell = Cursor.CellAt(X, Y)) MoveCurrent(*Cell);
}

// The sign gives the direction: -2 steps are two moves up, each from the cell then current and
// each with its own selection event.
void TWebForm::GridWheel(int Delta) {
  if (!GridTakesInput()) return;
  const int Steps = Cursor.TakeWheel(Delta);
  const TMove Step = Steps < 0 ? TMove::Up : TMove::Down;
  for (int I = 0; I < (Steps < 0 ? -Steps : Steps); ++I) MoveCurrent(Cursor.Target(Step));
}

void TWebForm::GridResized(int Width, int Height) {
  Cursor.SetViewSize(Width, Height);
  ShowCurrent();
}

void TWebForm::TimerTick() {
  // A tick that arrives after the timer was turned off is dropped.
  if (!Timer1Enabled) return;
  Timer1Timer();
  // The tick shows the next task, or the result, which disables the grid.
  if (GridEnabled)
    TellTaskShown();
  else
    drill_page_run_ended(drill::RunFacts().Percent, drill::RunFacts().Passed);
}

void TWebForm::HelpClick() { N1Click(); }

bool TWebForm::GridTakesInput() const { return GridEnabled && Visible[IndexOf(TControl::StringGrid1)]; }

// Moving to the current cell raises no event. The engine is asked before the cursor changes and
// can refuse through CanSelect, which leaves cell and view as they were.
void TWebForm::MoveCurrent(TCell Cell) {
  if (Cell == Cursor.Current()) return;
  bool CanSelect = true;
  StringGrid1SelectCell(Cell.Col, Cell.Row, CanSelect);
  if (!CanSelect) return;
  Cursor.SetCurrent(Cell);
  ShowCurrent();
}

void TWebForm::TellTaskShown() {
  TypedInTask.clear();
  drill_page_task_shown();
}

// Reads the last entry of Done, so the engine must have recorded the task before it enables the
// timer.
void TWebForm::TellTaskEnded() const {
  const drill::TTaskFact& Task = drill::RunFacts().Done.back();
  drill_page_task_ended(Task.Exercise, Task.Outcome == drill::TTaskOutcome::GivenUp,
                        drill::Utf8FromWindows1251(Task.Statement).c_str(), TypedInTask.c_str());
}

void TWebForm::ShowCurrent() const {
  drill_page_show_current(Cursor.Current().Col, Cursor.Current().Row, Cursor.LeftCol(), Cursor.TopRow());
}
