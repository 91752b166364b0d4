// SPDX-License-Identifier: MIT
#include "record_of.h"

#include "charset.h"
#include "practice_run.h"
#include "run_record.h"

namespace drill::results {

// Turns the few numbers of a made-up run into full run facts and passes them to RecordText, so
// tests read records in the program's own format.
std::string RecordOf(const TMadeUpRun& Run) {
  drill::TRunFacts Facts;
  Facts.Start = std::chrono::system_clock::from_time_t(1797667200 + Run.Minute * 60);
  Facts.End = Facts.Start + std::chrono::seconds(90);
  Facts.Started = true;
  Facts.Finished = Run.Finished;
  Facts.Tasks = Run.Tasks;
  Facts.Errors = Run.Errors;
  // Whole-number division: 1 error in 4 tasks gives 75, 1 in 3 gives 67. Tasks must not be 0.
  Facts.Percent = 100 - Run.Errors * 100 / Run.Tasks;
  Facts.Grade = Run.Grade.empty() ? drill::GradeFor(Facts.Percent) : Run.Grade;
  for (int Task = 1; Task <= (Run.Finished ? Run.Tasks : 1); ++Task)
    Facts.Done.push_back({Task, drill::Windows1251FromUtf8("Найдите x."),
                          Task <= Run.Errors ? drill::TTaskOutcome::GivenUp : drill::TTaskOutcome::Solved, 10 * Task});
  return RecordText(Facts, {Run.Login, "", "PC-01"}, Run.Pupil, {"Тема", Run.File, Run.Fingerprint});
}

}  // namespace drill::results
