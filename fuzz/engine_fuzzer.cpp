// SPDX-License-Identifier: MIT
// Drives the engine through the events of its window, in any order and with any values the window can report.
// The first four input bytes seed the draws; every further byte starts one event:
//   byte % 4 == 0  a typed character, whose code is the next byte
//   byte % 4 == 1  a cell selection, at the column and row of the next two bytes (modulo the grid's size)
//   byte % 4 == 2  a tick of the pause timer
//   byte % 4 == 3  the help menu command
// The window is shown first, once. Like the real window, a hidden or disabled grid reports nothing and a stopped
// timer does not tick; the menu is always there. The seeds in fuzz/corpus solve both tasks, give tasks up during
// and after a verdict, press Esc 300 times in one pause, type every code into and past a line, and type the
// characters of a nine-line task below the eight lines of the next.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "answer_check.h"
#include "controls.h"
#include "engine_state.h"
#include "help_menu.h"
#include "practice_run.h"
#include "random_source.h"
#include "recording_window.h"
#include "run_invariants.h"
#include "scripted_random.h"

namespace {

class TInput {
 public:
  TInput(const std::uint8_t* Data, std::size_t Size) : Data(Data), Size(Size) {}

  bool Empty() const { return Next >= Size; }
  // Past the end, every byte reads as 0.
  std::uint8_t Byte() { return Next < Size ? Data[Next++] : 0; }
  unsigned Seed() {
    unsigned Value = 0;
    for (int I = 0; I < 4; ++I) Value = Value << 8 | Byte();
    return Value;
  }

 private:
  const std::uint8_t* Data;
  std::size_t Size;
  std::size_t Next = 0;
};

bool GridTakesInput(const RecordingWindow& Win) {
  return Win.GridEnabled && Win.IsVisible(drill::TControl::StringGrid1);
}

void DeliverEvent(TInput& Input, const RecordingWindow& Win) {
  switch (Input.Byte() % 4) {
    case 0: {
      const std::uint8_t Key = Input.Byte();
      if (GridTakesInput(Win)) drill::StringGrid1KeyPress(Key);
      break;
    }
    case 1: {
      const int Col = Input.Byte() % drill::GridColumns;
      const int Row = Input.Byte() % drill::GridRows;
      bool CanSelect = true;
      if (GridTakesInput(Win)) drill::StringGrid1SelectCell(Col, Row, CanSelect);
      break;
    }
    case 2:
      if (Win.TimerEnabled) drill::Timer1Timer();
      break;
    case 3:
      drill::N1Click();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The test support reports a misuse (a cell outside the grid, say) as a test failure: here it must end the run.
  GTEST_FLAG_SET(throw_on_failure, true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TInput Input(Data, Size);
  ResetEngineState();
  ScriptedRandom& Draws = TestDraws();
  Draws.Reset(Input.Seed());
  drill::UseRandomSource(Draws);
  RecordingWindow Win;
  drill::ConnectWindow(&Win);
  TRunInvariants Invariants(Win);

  drill::FormShow();
  Invariants.Check();
  while (!Input.Empty()) {
    DeliverEvent(Input, Win);
    Invariants.Check();
  }
  drill::ConnectWindow(nullptr);
  return 0;
}
