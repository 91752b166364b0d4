// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "answer_check.h"
#include "help_menu.h"
#include "practice_run.h"

// The form's event handlers, by the names of their control and event. Every front end's form inherits them, so that
// each event reaches the engine the same way whatever the toolkit.
class TFormEvents {
 protected:
  void FormShow() { drill::FormShow(); }
  void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect) {
    drill::StringGrid1SelectCell(ACol, ARow, CanSelect);
  }
  void StringGrid1KeyPress(std::uint8_t Key) { drill::StringGrid1KeyPress(Key); }
  void Timer1Timer() { drill::Timer1Timer(); }
  void N1Click() { drill::N1Click(); }
};
