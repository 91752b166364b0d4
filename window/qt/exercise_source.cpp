// SPDX-License-Identifier: MIT
#include "exercise_source.h"

#include <QGuiApplication>

#include <cstdio>
#include <utility>

#include "catalogue.h"
#include "exercise_file_text.h"
#include "no_answer_text.h"
#include "refusal_dialog.h"
#include "results_place.h"

namespace {

// Says why the file is not played: on standard error, and in the dialog where there is a screen. False.
bool Refuse(const std::string& Heading, const std::string& Report) {
  std::fputs(Report.c_str(), stderr);
  if (QGuiApplication::platformName() != "offscreen") ShowRefusal(Heading, Report);
  return false;
}

}  // namespace

std::optional<TExerciseFileRead> StartReadingExercises(const std::string& Named, const TFetch& Fetch,
                                                       std::chrono::milliseconds Deadline) {
  const std::string Path = Named.empty() ? DefaultExerciseFilePath() : Named;
  if (Path.empty()) return std::nullopt;
  return TExerciseFileRead(Path, Named.empty() ? drill::TFileOrigin::Default : drill::TFileOrigin::Named, Fetch,
                           Deadline);
}

bool UseExercisesOf(std::optional<TExerciseFileRead> Read, drill::TLanguage Language,
                    std::optional<drill::results::TResultsPlace>& Results) {
  namespace text = drill::exercise_text;
  if (!Read) return true;
  const std::string& Path = Read->Path();
  std::optional<drill::TExerciseFile> Taken = Read->Take();
  if (!Taken) return Refuse(text::NoAnswerHeading(Language), text::NoAnswerReport(Language, FullPath(Path)));
  drill::TExerciseFile& File = *Taken;
  // A default file may name the results folder alone, for the built-in five.
  const bool OwnSet = File.Set.has_value();
  if (File.Set) drill::UseExercises(std::move(*File.Set));
  Results = drill::results::ResultsPlaceOf(Path, File, OwnSet);
  if (File.Faults.empty()) return true;
  return Refuse(text::RefusalHeading(Language, File.Faults), text::FaultReport(Language, Path, File.Faults));
}
