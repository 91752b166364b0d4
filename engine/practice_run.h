// SPDX-License-Identifier: MIT
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "catalogue.h"

// A run: the set's number of tasks (two of the built-in five) drawn without repetition, then the result screen.
namespace drill {

constexpr std::uint8_t BlankMark = '^';
constexpr const char* BlankText = "_";

extern std::uint8_t TasksStarted;      // PrepareNextTask calls in this run, the one that ends it included
extern std::bitset<256> UsedTasks;     // kinds already given
extern std::uint8_t TaskKind;          // kind of the task on screen, 1..the number of exercises
extern std::uint8_t ErrorCount;        // abandoned answers; stops at 255
extern std::int32_t ScorePercent;
extern std::string Grade;

// The window's show event.
void FormShow();
void PrepareNextTask();
void ClearGrid();
void BlankLines(int N);
// Line N's blank is drawn among its positions 1..BlankRange; 0 when the line has nothing to hide and no blank.
int BlankRange(const TProgramLine& Line, int N);
void ShowTask();
void ShowFinalResult();

// "2", "6", "7", "8" or "9".
std::string GradeFor(std::int32_t Score);

}  // namespace drill
