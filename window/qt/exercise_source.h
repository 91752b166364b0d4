// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "exercise_file_reader.h"
#include "language.h"
#include "results_door.h"

// The reading of the file the window plays started: the named file's, else the default place's; none when there is
// neither (the built-in five). Fetch reaches the file, and is waited for until Deadline.
std::optional<TExerciseFileRead> StartReadingExercises(
    const std::string& Named, const TFetch& Fetch = FetchExerciseFile,
    std::chrono::milliseconds Deadline = drill::exercise_text::NoAnswerAfter);

// Puts in use the set the window plays: Read's, or the built-in five where there is none. False when the file cannot
// be played, or does not answer in time: why is said on standard error for a terminal, and in a dialog where there
// is a screen to show one. The application object must exist. Results is where the runs' records go, when the file
// names a folder for them.
bool UseExercisesOf(std::optional<TExerciseFileRead> Read, drill::TLanguage Language,
                    std::optional<drill::results::TResultsPlace>& Results);
