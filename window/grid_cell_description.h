// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "form_layout.h"

namespace drill::layout {

// What a screen reader says of a grid cell's place, "строка 3, столбец 5", counted from 1 like the lines and
// characters of the program; UTF-8.
inline std::string GridCellDescription(int ACol, int ARow) {
  return std::string(GridRowWord) + ' ' + std::to_string(ARow + 1) + ", " + GridColumnWord + ' ' +
         std::to_string(ACol + 1);
}

}  // namespace drill::layout
