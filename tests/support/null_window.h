// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"

// A window that does nothing: an engine benchmark times the engine alone, and a run played without a screen shows
// nothing.
class NullWindow final : public drill::TFormControls {
 public:
  void SetCellText(int, int, const std::string&) override {}
  void RepaintGrid() override {}
  void SetVisible(drill::TControl, bool) override {}
  bool IsHelpVisible() const override { return false; }
  void DisableGrid() override {}
  void MoveLabel(drill::TControl, int, int) override {}
  void SetCaption(drill::TControl, const std::string&) override {}
  void SetTimer1Enabled(bool) override {}
};
