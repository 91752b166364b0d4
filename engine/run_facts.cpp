// SPDX-License-Identifier: MIT
#include "run_facts.h"

namespace drill {
namespace {

TClockReading SystemClocks() { return {std::chrono::system_clock::now(), std::chrono::steady_clock::now()}; }

TRunFacts Facts;
TRunClock Clock = SystemClocks;
std::chrono::steady_clock::time_point TaskShown;
bool TaskOpen = false;  // the task on screen has had no verdict yet

}  // namespace

const TRunFacts& RunFacts() { return Facts; }

void UseRunClock(TRunClock NewClock) { Clock = NewClock ? NewClock : SystemClocks; }

void RunBegins() {
  Facts = TRunFacts{};
  Facts.Started = true;
  Facts.Start = Facts.End = Clock().Wall;
  TaskOpen = false;
}

void TaskBegins(int Exercise, const std::string& Statement1, const std::string& Statement2,
                const std::string& Statement3) {
  TTaskFact Task;
  Task.Exercise = Exercise;
  Task.Statement = !Statement1.empty() ? Statement1 : !Statement2.empty() ? Statement2 : Statement3;
  Facts.Done.push_back(Task);
  TaskShown = Clock().Steady;
  TaskOpen = true;
}

void TaskGetsVerdict(TTaskOutcome Outcome, int Errors) {
  if (Facts.Done.empty() || Facts.Finished) return;
  const TClockReading Now = Clock();
  TTaskFact& Task = Facts.Done.back();
  if (TaskOpen) {
    Task.Seconds = std::chrono::duration_cast<std::chrono::seconds>(Now.Steady - TaskShown).count();
    Task.Outcome = Outcome;
    TaskOpen = false;
    ++Facts.Tasks;
  } else if (Outcome == TTaskOutcome::GivenUp) {
    // Esc in the pause after a right answer counts an error all the same: the task is not taken as solved.
    Task.Outcome = Outcome;
  }
  Facts.Errors = Errors;
  Facts.End = Now.Wall;
}

void RunFinishes(int Tasks, int Errors, std::int32_t Percent, const TGradeGiven& Grade) {
  Facts.Finished = true;
  Facts.Tasks = Tasks;
  Facts.Errors = Errors;
  Facts.Percent = Percent;
  Facts.Grade = Grade.Grade;
  Facts.OwnScale = Grade.OwnScale;
  Facts.Passed = Grade.Passed;
  Facts.End = Clock().Wall;
}

}  // namespace drill
