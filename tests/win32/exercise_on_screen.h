// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "catalogue.h"
#include "drill_window.h"

// The task on screen, recognised from the outside: the exercise whose statement the labels show, and the hidden
// characters that its program has behind the blanks of the grid.
struct TBlank {
  TCell Cell;
  wchar_t Hidden;
};

struct TExerciseOnScreen {
  int Kind;
  std::vector<TBlank> Blanks;
  std::vector<std::wstring> Lines;  // the intact program, a line for each of the grid's rows

  // The program's character in the cell, or the empty text past the end of its line.
  std::wstring CharAt(TCell Cell) const;
};

// Finds the exercise of the set by its statement and checks that the grid shows its program and nothing else, with
// exactly one blank in every line (in line 1 within its first seven characters, the word "program" of the built-in
// exercises).
TExerciseOnScreen ReadExercise(const TDrillWindow& Window,
                               const drill::TExerciseSet& Exercises = drill::BuiltInExercises());
