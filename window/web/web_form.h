// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "controls.h"
#include "form_events.h"
#include "grid_cursor.h"

// The form of the page: carries out the engine's operations on the page's elements (through page_bridge.js) and
// hands the page's events to the engine. The page only draws; what is shown, the current cell and the timer are
// kept here.
class TWebForm final : public drill::TFormControls, public TFormEvents {
 public:
  TWebForm();
  ~TWebForm() override;

  // The page is laid out; the run starts.
  void Show();
  // The page is laid out with the faults of a teacher's file in place of the task; no run starts.
  void ShowRefusal(const std::string& Heading, const std::string& Faults);

  void SetCellText(int ACol, int ARow, const std::string& Text) override;
  void RepaintGrid() override;
  void SetVisible(drill::TControl Control, bool Visible) override;
  bool IsHelpVisible() const override;
  void DisableGrid() override;
  void MoveLabel(drill::TControl Label, int Left, int Top) override;
  void SetCaption(drill::TControl Label, const std::string& Caption) override;
  void SetTimer1Enabled(bool Enabled) override;

  // The page's events. A key name is the browser's (KeyboardEvent.key); true when it moved the cell.
  bool GridMoveKey(const std::string& Key, bool Ctrl);
  void GridCharacter(char32_t Character);
  void GridEscape();
  void GridClick(int X, int Y);
  void GridWheel(int Delta);
  void GridResized(int Width, int Height);
  void TimerTick();
  void HelpClick();
  // Whether leaving the page would lose a run that is under way.
  bool RunUnderWay() const { return GridEnabled; }

 private:
  bool GridTakesInput() const;
  void MoveCurrent(drill::grid::TCell Cell);
  void ShowCurrent() const;
  // What the learning platform is told of the tasks and the run.
  void TellTaskShown();
  void TellTaskEnded() const;

  drill::grid::TGridCursor Cursor;
  std::array<bool, 7> Visible{};
  bool GridEnabled = true;
  bool Timer1Enabled = false;
  // While a typed character is handled: what it writes is what the key did, which a screen reader is told.
  bool Typing = false;
  // The characters the pupil typed in the task on screen, up to its verdict, in UTF-8.
  std::string TypedInTask;
};
