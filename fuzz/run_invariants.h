// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "catalogue.h"
#include "controls.h"

class RecordingWindow;

// What must hold after every event of a run, checked against the engine's state and against what the window was
// told. A violation prints what broke and aborts, which the fuzzer reports as a finding.
class TRunInvariants {
 public:
  explicit TRunInvariants(const RecordingWindow& Win) : Win(Win) {}

  // Called after every event.
  void Check();

 private:
  // What the window shows, the help aside.
  struct TScreen {
    std::array<std::string, drill::GridColumns * drill::GridRows> Cells;
    std::array<bool, 6> Visible{};  // Label1-Label5 and the grid
    std::array<std::pair<int, int>, 3> Positions;  // Label2-Label4
    std::array<std::string, 4> Captions;  // Label2-Label5
    bool GridEnabled = false;
  };

  TScreen Screen() const;
  void CheckWrittenCells() const;
  void CheckVerdict() const;
  void CheckResultScreen();

  const RecordingWindow& Win;
  int LastErrorCount = 0;
  bool ResultShown = false;
  TScreen ResultScreen;
  // The state of the last full check.
  std::size_t CheckedLogSize = 0;
  int CheckedTasksStarted = 0;
  drill::TProgramText CheckedShownLines;
  drill::TProgramText CheckedSourceLines;
  std::uint8_t CheckedLineCount = 0;
};
