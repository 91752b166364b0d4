// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "exercise_file_reader.h"
#include "language.h"
#include "results_door.h"

// Puts in use the set the window plays: the named file's, else the default place's, else none (the built-in five).
// False when a file is there but cannot be played, or does not answer in time: why is said on standard error for a
// terminal, and in a dialog where there is a screen to show one. The application object must exist. Results is
// where the runs' records go, when the file names a folder for them. Fetch reaches the file, and is waited for
// until Deadline.
bool UseExercisesOf(const std::string& Named, drill::TLanguage Language,
                    std::optional<drill::results::TResultsPlace>& Results, const TFetch& Fetch = FetchExerciseFile,
                    std::chrono::milliseconds Deadline = drill::exercise_text::NoAnswerAfter);
