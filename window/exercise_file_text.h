// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "exercise_file.h"
#include "language.h"

// What the program says of a teacher's exercise file, in UTF-8, the same on every front end.
namespace drill::exercise_text {

// Shown of a file's faults at most; the rest are counted in one more line.
constexpr std::size_t MaxFaultsShown = 20;

// One line a fault, "FILE, строка 12: what is wrong: what to change", then how many more there are; with no file
// name, "строка 12: …", and a fault of the file as a whole is only what is wrong and what to change.
std::vector<std::string> FaultLines(TLanguage Language, std::string_view FileName,
                                    const std::vector<TFileFault>& Faults);
// The lines above, one under the other.
std::string FaultReport(TLanguage Language, std::string_view FileName, const std::vector<TFileFault>& Faults);
// The file named once, on a line of its own, then one line a fault without it: "строка 12: what is wrong: what to
// change", then how many more there are. For a window that shows the faults of the file under one heading.
std::string FaultReportUnderName(TLanguage Language, std::string_view FileName,
                                 const std::vector<TFileFault>& Faults);
// Above the faults where the file was to be played: that it cannot be opened, or that it has faults.
std::string RefusalHeading(TLanguage Language, const std::vector<TFileFault>& Faults);
// The answer of a check that found nothing wrong: how many exercises, tasks a run, the topic; for a set with its own
// grading scale, one more line of which grades the run's tasks can give.
std::string CheckedSummary(TLanguage Language, std::string_view FileName, const TExerciseSet& Set);

}  // namespace drill::exercise_text
