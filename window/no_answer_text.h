// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "language.h"

// What the program says of a teacher's file that does not answer (a file on a share that hangs), in UTF-8, the
// same on every front end. The file is named by its full path, so that the teacher knows which share to look at.
namespace drill::exercise_text {

// How long the program waits for the file at start before it says so: well before a pupil takes an empty screen
// for a broken program.
constexpr std::chrono::seconds NoAnswerAfter{3};

// Above the line below where the file was to be played.
std::string NoAnswerHeading(TLanguage Language);
// "PATH: the file has not answered for 3 s: what to do", and a line end.
std::string NoAnswerReport(TLanguage Language, std::string_view FullPath);
// The file named on a line of its own, then what is wrong and what to do: for a window that names each file once.
std::string NoAnswerReportUnderName(TLanguage Language, std::string_view FullPath);

}  // namespace drill::exercise_text
