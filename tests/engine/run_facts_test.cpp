// SPDX-License-Identifier: MIT
// The facts a run leaves: each task's exercise, statement, outcome and seconds, the result, and the run's times.
#include "run_facts.h"

#include <gtest/gtest.h>

#include "answer_check.h"
#include "catalogue.h"
#include "charset.h"
#include "engine_state.h"

namespace {

using namespace std::chrono;

// The clock the test moves by hand.
seconds Now{0};
// Both clocks read the same Now, so dates and measured seconds move together; the fixed fifty
// years only put the date well after the clock's epoch.
drill::TClockReading ScriptedClock() {
  return {system_clock::time_point(hours(24 * 365 * 50) + Now), steady_clock::time_point(Now)};
}

class RunFacts : public EngineTest {
 protected:
  RunFacts() {
    // Now is a global and keeps its value from the test before.
    Now = seconds(0);
    drill::UseRunClock(ScriptedClock);
  }
  // Takes ScriptedClock out again, so that it does not stay in the engine for later tests.
  ~RunFacts() override { drill::UseRunClock(nullptr); }

  const drill::TRunFacts& Facts() const { return drill::RunFacts(); }
  void Esc() { drill::StringGrid1KeyPress(drill::EscapeKey); }
};

TEST_F(RunFacts, AWholeRunGivesEveryTaskAndTheResult) {
  StartRun(3);
  Now += seconds(41);
  RestoreAllBlanks();
  Now += seconds(1);
  EndPause(4);
  Now += seconds(7);
  Esc();
  Now += seconds(1);
  EndPause();
  const drill::TRunFacts& F = Facts();
  ASSERT_TRUE(F.Finished);
  EXPECT_EQ(F.Tasks, 2);
  EXPECT_EQ(F.Errors, 1);
  EXPECT_EQ(F.Percent, 50);
  EXPECT_EQ(F.Grade, "2");
  ASSERT_EQ(F.Done.size(), 2u);
  EXPECT_EQ(F.Done[0].Exercise, 3);
  EXPECT_EQ(drill::Utf8FromWindows1251(F.Done[0].Statement), "Определите целую  и дробную часть числа 57.234:");
  EXPECT_EQ(F.Done[0].Outcome, drill::TTaskOutcome::Solved);
  EXPECT_EQ(F.Done[0].Seconds, 41);
  EXPECT_EQ(F.Done[1].Exercise, 4);
  EXPECT_EQ(F.Done[1].Outcome, drill::TTaskOutcome::GivenUp);
  EXPECT_EQ(F.Done[1].Seconds, 7);
  // 41 + 1 + 7 + 1: the pauses count for the run, but not for the tasks' seconds.
  EXPECT_EQ(F.End - F.Start, seconds(50));
}

TEST_F(RunFacts, BeforeTheResultOnlyTheTasksWithAVerdictCount) {
  StartRun(1);
  EXPECT_TRUE(Facts().Started);
  EXPECT_FALSE(Facts().Finished);
  EXPECT_EQ(Facts().Tasks, 0);
  Now += seconds(12);
  Esc();
  Now += seconds(1);
  EndPause(2);
  Now += seconds(30);  // the second task is still on screen when the run is closed
  const drill::TRunFacts& F = Facts();
  EXPECT_FALSE(F.Finished);
  EXPECT_EQ(F.Tasks, 1);
  EXPECT_EQ(F.Errors, 1);
  // The open task is in Done without being counted in Tasks.
  ASSERT_EQ(F.Done.size(), 2u);
  EXPECT_EQ(F.Done[0].Seconds, 12);
  // The run ends at its last verdict, at 12 seconds, not at the 43 the clock now shows.
  EXPECT_EQ(F.End - F.Start, seconds(12));
}

TEST_F(RunFacts, EscInThePauseAfterARightAnswerMakesTheTaskGivenUpButKeepsItsTime) {
  StartRun(2);
  Now += seconds(20);
  RestoreAllBlanks();
  Now += seconds(1);
  // The two presses make two errors on one task; its seconds stay those of the right answer.
  Esc();
  Esc();
  const drill::TTaskFact& Task = Facts().Done.front();
  EXPECT_EQ(Task.Outcome, drill::TTaskOutcome::GivenUp);
  EXPECT_EQ(Task.Seconds, 20);
  EXPECT_EQ(Facts().Tasks, 1);
  EXPECT_EQ(Facts().Errors, 2);
}

TEST_F(RunFacts, AStatementWhoseFirstLineIsEmptyIsNamedByItsNextLine) {
  drill::TExerciseSet Set;
  // One task a run, so the pause after it leads straight to the result.
  Set.TasksPerRun = 1;
  Set.Exercises.push_back({"", drill::Windows1251FromUtf8("Найдите x."), "", {"program p;", "x:=1;"}});
  drill::UseExercises(Set);
  StartRun(1);
  RestoreAllBlanks();
  EndPause();
  ASSERT_TRUE(Facts().Finished);
  EXPECT_EQ(drill::Utf8FromWindows1251(Facts().Done.front().Statement), "Найдите x.");
  EXPECT_EQ(Facts().Grade, "9");
}

TEST_F(RunFacts, ANewRunStartsAfresh) {
  StartRun(1);
  Esc();
  EndPause(2);
  Esc();
  EndPause();
  ASSERT_TRUE(Facts().Finished);
  ResetEngineState();
  StartRun(5);
  EXPECT_FALSE(Facts().Finished);
  // One entry, the new run's first task: the two of the finished run are gone.
  EXPECT_EQ(Facts().Done.size(), 1u);
  EXPECT_EQ(Facts().Errors, 0);
}

}  // namespace
