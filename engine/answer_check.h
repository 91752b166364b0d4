// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "charset.h"

// The student's side of a task: the selected cell, the typed characters, the verdict and the pause.
namespace drill {

constexpr std::int32_t Abandoned = -1;

extern std::uint8_t SelCol;  // kept across tasks, like the grid's current cell
extern std::uint8_t SelRow;
extern std::int32_t LastKey;
extern std::int32_t SolvedState;  // restored lines after the last correct key, or Abandoned after Esc

void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
// Key is one Windows-1251 code, Esc as 27.
void StringGrid1KeyPress(std::uint8_t Key);
int CountSolvedLines();
void ShowVerdict();
void Timer1Timer();

}  // namespace drill
