// SPDX-License-Identifier: MIT
#include "exercise_source.h"

#include <QGuiApplication>

#include <cstdio>
#include <utility>

#include "catalogue.h"
#include "exercise_file_reader.h"
#include "exercise_file_text.h"
#include "refusal_dialog.h"
#include "results_place.h"

// Chooses the exercise file, reads it, puts its set in use and reports its faults. With no name
// given and no default file found, it returns true and leaves Results as it was. A set and the
// results place are taken over before the faults are looked at, so both may have changed when it
// returns false.
bool UseExercisesOf(const std::string& Named, drill::TLanguage Language,
                    std::optional<drill::results::TResultsPlace>& Results) {
  const std::string Path = Named.empty() ? DefaultExerciseFilePath() : Named;
  if (Path.empty()) return true;
  drill::TExerciseFile File =
      ReadExerciseFileAt(Path, Named.empty() ? drill::TFileOrigin::Default : drill::TFileOrigin::Named);
  // A default file may name the results folder alone, for the built-in five.
  const bool OwnSet = File.Set.has_value();
  if (File.Set) drill::UseExercises(std::move(*File.Set));
  Results = drill::results::ResultsPlaceOf(Path, File, OwnSet);
  if (File.Faults.empty()) return true;
  const std::string Report = drill::exercise_text::FaultReport(Language, Path, File.Faults);
  std::fputs(Report.c_str(), stderr);
  // The offscreen platform shows nothing to a user, so standard error is the only report there.
  if (QGuiApplication::platformName() == "offscreen") return false;
  ShowRefusal(drill::exercise_text::RefusalHeading(Language, File.Faults), Report);
  return false;
}
