// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "form_layout.h"

namespace drill::layout {

// A row or a column as a screen reader says it, "строка 3", counted from 1 like the lines and characters of the
// program; UTF-8.
inline std::string GridNumbered(const char* Word, int Index) {
  return std::string(Word) + ' ' + std::to_string(Index + 1);
}

// What a screen reader says of a grid cell's character: the character itself, or the word for a space; UTF-8.
inline std::string GridCellName(const std::string& Text) { return Text == " " ? GridSpaceName : Text; }

// What a screen reader says of a grid cell's place, "строка 3, столбец 5".
inline std::string GridCellDescription(int ACol, int ARow) {
  return GridNumbered(GridRowWord, ARow) + GridPositionSeparator + GridNumbered(GridColumnWord, ACol);
}

}  // namespace drill::layout
