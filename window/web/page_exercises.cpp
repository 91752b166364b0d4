// SPDX-License-Identifier: MIT
// The page's module for a start with a teacher's exercise file: the set it gives is played, or its faults are shown
// in place of the task.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "catalogue.h"
#include "exercise_file.h"
#include "exercise_file_text.h"
#include "page_bridge.h"
#include "page_events.h"
#include "page_start.h"

namespace {

struct TPageRefusal {
  std::string Heading;
  std::string Faults;  // a line a fault
};

// The set, or a run of one task with only the exercise the teacher's page asked to play, when it has that one.
drill::TExerciseSet OnlyAsked(drill::TExerciseSet Set) {
  const int Only = drill_page_exercise_only();
  if (Only < 1 || Only > static_cast<int>(Set.Exercises.size())) return Set;
  Set.Exercises = {Set.Exercises[static_cast<std::size_t>(Only - 1)]};
  Set.TasksPerRun = 1;
  return Set;
}

// The set of the exercise file the page found before the module started, put in use; what to show in place of the
// task when that file cannot be played.
std::optional<TPageRefusal> UsePageExercises() {
  const int Size = drill_page_exercise_file_size();
  if (Size < 0) return std::nullopt;
  std::array<char, 1024> Name{};
  drill_page_exercise_file_name(Name.data(), static_cast<int>(Name.size()));
  const drill::TFileOrigin Origin =
      drill_page_exercise_file_named() ? drill::TFileOrigin::Named : drill::TFileOrigin::Default;
  drill::TExerciseFile File;
  if (Size > drill::MaxExerciseFileBytes) {
    // The page does not read a file so large; its size alone refuses it.
    File.Faults.push_back({drill::TFault::TooLarge, 0, 0, Size});
  } else {
    std::string Bytes(static_cast<std::size_t>(Size), '\0');
    drill_page_copy_exercise_file(Bytes.data());
    File = drill::ReadExerciseFile(Bytes, Origin);
  }
  if (File.Set) drill::UseExercises(OnlyAsked(std::move(*File.Set)));
  if (File.Faults.empty()) return std::nullopt;
  const drill::TLanguage Language = drill_page_english() ? drill::TLanguage::English : drill::TLanguage::Russian;
  return TPageRefusal{drill::exercise_text::RefusalHeading(Language, File.Faults),
                      drill::exercise_text::FaultReport(Language, Name.data(), File.Faults)};
}

}  // namespace

void StartPage() {
  if (const auto Refusal = UsePageExercises())
    PageForm().ShowRefusal(Refusal->Heading, Refusal->Faults);
  else
    PageForm().Show();
}
