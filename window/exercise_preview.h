// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "catalogue.h"
#include "language.h"

// Every exercise of a set as the drill will show it, for a teacher to proofread the programs without playing the
// set: the statement lines, and each program line in the cells the grid shows, a ^ under every character its
// blank may fall on. In UTF-8, one character a cell, for a fixed-width font.
namespace drill::exercise_text {

std::string ExercisePreview(TLanguage Language, const TExerciseSet& Set);

}  // namespace drill::exercise_text
