// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// What a run produced, kept as it happens: the facts a result leaves the program with. Nothing in the run reads
// them back.
namespace drill {

enum class TTaskOutcome { Solved, GivenUp };

struct TTaskFact {
  int Exercise = 0;       // the kind, 1..the number of exercises of the set
  std::string Statement;  // the statement's first line that is not empty, Windows-1251
  TTaskOutcome Outcome = TTaskOutcome::Solved;
  std::int64_t Seconds = 0;  // from the task on screen to its first verdict
};

struct TRunFacts {
  std::chrono::system_clock::time_point Start;
  std::chrono::system_clock::time_point End;  // of the last verdict, or of the result screen
  bool Started = false;
  bool Finished = false;  // the result screen is shown
  int Tasks = 0;          // the tasks of a run once finished, the tasks with a verdict before
  int Errors = 0;
  std::int32_t Percent = 0;  // once finished
  std::string Grade;         // once finished: "2", "6", "7", "8" or "9", or a grade of the set's own scale
  bool OwnScale = false;     // the grade is on the set's own scale, where the lowest is a grade too
  bool Passed = false;       // once finished: the grade is above the lowest
  std::vector<TTaskFact> Done;
};

const TRunFacts& RunFacts();

// The run's clocks: the wall clock dates it, the steady one times its tasks.
struct TClockReading {
  std::chrono::system_clock::time_point Wall;
  std::chrono::steady_clock::time_point Steady;
};
using TRunClock = TClockReading (*)();
// Replaces the system's clocks, so that tests can script the time; nullptr puts them back.
void UseRunClock(TRunClock Clock);

// Called by the run as it goes.
void RunBegins();
void TaskBegins(int Exercise, const std::string& Statement1, const std::string& Statement2,
                const std::string& Statement3);
// Errors: the run's error count after the verdict.
void TaskGetsVerdict(TTaskOutcome Outcome, int Errors);
struct TGradeGiven {
  std::string Grade;
  bool OwnScale = false;
  bool Passed = false;
};
void RunFinishes(int Tasks, int Errors, std::int32_t Percent, const TGradeGiven& Grade);

}  // namespace drill
