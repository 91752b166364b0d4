// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "catalogue.h"
#include "exercise_file.h"
#include "language.h"

// Every exercise of a set as the drill will show it, for a teacher to proofread the programs without playing the
// set: the statement lines, and each program line in the cells the grid shows, a ^ under every character its
// blank may fall on. In UTF-8, one character a cell, for a fixed-width font.
namespace drill::exercise_text {

std::string ExercisePreview(TLanguage Language, const TExerciseSet& Set);

// Under program line LineNumber, in Windows-1251: a ^ under each character its blank may fall on, a space under the
// others, as far as its blank is drawn; empty where the line has no blank.
std::string BlankMarks(const std::string& Line, int LineNumber);

// Above the exercises where they are shown in a window of their own.
std::string PreviewHeading(TLanguage Language);

// What a check says of one file: its faults, or its summary and, with Show, every exercise as above.
std::string CheckReport(TLanguage Language, std::string_view FileName, const TExerciseFile& File, bool Show);

}  // namespace drill::exercise_text
