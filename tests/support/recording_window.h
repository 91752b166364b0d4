// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "controls.h"
#include "engine_invariants.h"

// A window that remembers what the engine told it, with every text in UTF-8 so that tests read plainly.
class RecordingWindow final : public drill::TFormControls {
 public:
  RecordingWindow();

  void SetCellText(int ACol, int ARow, const std::string& Text) override;
  void RepaintGrid() override;
  void SetVisible(drill::TControl Control, bool Visible) override;
  bool IsHelpVisible() const override;
  void DisableGrid() override;
  void MoveLabel(drill::TControl Label, int Left, int Top) override;
  void SetCaption(drill::TControl Label, const std::string& Caption) override;
  void SetTimer1Enabled(bool Enabled) override;

  const std::string& Cell(int Col, int Row) const { return Cells[Col][Row]; }
  const TGridTexts& AllCells() const { return Cells; }
  // The cells of a row joined, up to the last one with a text.
  std::string RowText(int Row) const;
  bool IsVisible(drill::TControl Control) const { return Visible.at(Control); }
  const std::string& Caption(drill::TControl Label) const { return Captions.at(Label); }
  std::pair<int, int> Position(drill::TControl Label) const { return Positions.at(Label); }
  // The index in Log of the first entry equal to Entry at or after From, or -1.
  int Find(const std::string& Entry, int From = 0) const;

  std::vector<std::string> Log;  // every call in order: "cell 3 4 _", "visible Memo1 0", "timer 1", ...
  bool GridEnabled = true;
  bool TimerEnabled = false;
  int TimerStarts = 0;  // enablings of a disabled timer: each one starts a new pause

 private:
  TGridTexts Cells;
  std::map<drill::TControl, bool> Visible;
  std::map<drill::TControl, std::string> Captions;
  std::map<drill::TControl, std::pair<int, int>> Positions;
};

const char* NameOf(drill::TControl Control);
// Windows-1251 to UTF-8, for readable expectations.
std::string Utf8(const std::string& Windows1251);
