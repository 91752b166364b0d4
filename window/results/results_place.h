// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "exercise_file.h"
#include "results_door.h"

namespace drill::results {

// Where the runs leave their records, for an exercise file (its path in UTF-8) that names a results folder; nothing
// where it names none. The folder is relative to the file's own; the set in use is told by its topic and, where it
// is the file's own rather than the built-in five, by the file's name and fingerprint. Asked once the set is in use.
std::optional<TResultsPlace> ResultsPlaceOf(const std::string& ExerciseFile, const TExerciseFile& File, bool OwnSet);

}  // namespace drill::results
