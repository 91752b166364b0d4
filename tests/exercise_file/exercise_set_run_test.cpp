// SPDX-License-Identifier: MIT
// Runs played on a teacher's set: the same engine, the set's number of tasks, a blank only where a key restores it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "answer_check.h"
#include "catalogue.h"
#include "charset.h"
#include "engine_state.h"
#include "exercise_file.h"
#include "exercise_files.h"
#include "practice_run.h"

namespace {

using drill::TControl;

std::string Exercises(int Count, const std::string& Program = "program p;\nx:=1;\n") {
  std::string File;
  for (int I = 1; I <= Count; ++I) File += "Задание\nУсловие: задание " + std::to_string(I) + "\nПрограмма:\n" + Program;
  return File;
}

class SetRun : public EngineTest {
 protected:
  // Plays the run to its end: every task restored, but the Esc presses asked for, one each in the first tasks.
  void PlayWholeRun(int EscPresses) {
    drill::FormShow();
    std::set<int> Kinds;
    for (int Task = 1; Task <= drill::TasksPerRun(); ++Task) {
      EXPECT_EQ(drill::TasksStarted, Task);
      EXPECT_TRUE(Kinds.insert(drill::TaskKind).second) << "kind " << int(drill::TaskKind) << " came again";
      if (Task <= EscPresses) {
        drill::StringGrid1KeyPress(drill::EscapeKey);
        EXPECT_EQ(Win.Caption(TControl::Label5), "Ошибка !!");
      } else {
        RestoreAllBlanks();
        EXPECT_EQ(Win.Caption(TControl::Label5), "Правильно !") << "task " << Task;
      }
      drill::Timer1Timer();
    }
    EXPECT_FALSE(Win.IsVisible(TControl::StringGrid1));
  }
};

TEST_F(SetRun, TheBuiltInExercisesFromTheirFileDrawAndShowExactlyWhatTheBuiltInSetDoes) {
  const drill::TExerciseSet FromFile = SetOf(ExampleFile("linear-algorithms.txt"));
  for (unsigned Seed = 1; Seed <= 100; ++Seed) {
    std::vector<std::string> Logs[2];
    for (int FileSet = 0; FileSet < 2; ++FileSet) {
      ResetEngineState();
      if (FileSet) drill::UseExercises(FromFile);
      Draws.Reset(Seed);
      Win = RecordingWindow();
      PlayWholeRun(Seed % 3);
      Logs[FileSet] = Win.Log;
    }
    ASSERT_EQ(Logs[0], Logs[1]) << "seed " << Seed;
  }
}

TEST_F(SetRun, TheLargestSetPlaysAWholeRunOfFiftyTasksWithoutARepeat) {
  drill::UseExercises(SetOf("Заданий в сеансе: 50\n" + Exercises(drill::MaxExercises)));
  PlayWholeRun(3);
  EXPECT_EQ(drill::TasksStarted, 51);
  EXPECT_EQ(drill::UsedTasks.count(), 50u);
  EXPECT_EQ(Win.Caption(TControl::Label2), "Всего заданий  50");
  EXPECT_EQ(Win.Caption(TControl::Label3), "Всего ошибок   3");
  EXPECT_EQ(Win.Caption(TControl::Label4), "Ваша оценка 8");
}

struct TGradeCase {
  int Tasks;
  int Errors;
  int Score;
  const char* Label4;
};

void PrintTo(const TGradeCase& Case, std::ostream* Out) { *Out << Case.Errors << " of " << Case.Tasks; }

class SetGrades : public SetRun, public ::testing::WithParamInterface<TGradeCase> {};

TEST_P(SetGrades, MoreTasksARunReachEveryGrade) {
  const TGradeCase& Case = GetParam();
  drill::UseExercises(SetOf("Заданий в сеансе: " + std::to_string(Case.Tasks) + "\n" + Exercises(Case.Tasks)));
  PlayWholeRun(Case.Errors);
  EXPECT_EQ(drill::ScorePercent, Case.Score);
  EXPECT_EQ(Win.Caption(TControl::Label2), "Всего заданий  " + std::to_string(Case.Tasks));
  EXPECT_EQ(Win.Caption(TControl::Label4), Case.Label4);
}

INSTANTIATE_TEST_SUITE_P(ScoresOfLargerRuns, SetGrades,
                         ::testing::Values(TGradeCase{1, 0, 100, "Ваша оценка 9"},
                                           TGradeCase{1, 1, 0, "Результат не засчитывается\u00A0"},
                                           TGradeCase{3, 1, 67, "Ваша оценка 6"},
                                           TGradeCase{4, 1, 75, "Ваша оценка 7"},
                                           TGradeCase{7, 1, 86, "Ваша оценка 8"},
                                           TGradeCase{3, 2, 34, "Результат не засчитывается\u00A0"},
                                           TGradeCase{50, 7, 86, "Ваша оценка 8"},
                                           TGradeCase{50, 18, 64, "Результат не засчитывается\u00A0"}));

TEST_F(SetRun, ErrorsOfTheLargestRunStopAt255AndNeverWrapToAGoodGrade) {
  drill::UseExercises(SetOf("Заданий в сеансе: 50\n" + Exercises(drill::MaxExercises)));
  drill::FormShow();
  for (int Task = 1; Task <= 50; ++Task) {
    for (int Esc = 0; Esc < 6; ++Esc) drill::StringGrid1KeyPress(drill::EscapeKey);
    drill::Timer1Timer();
  }
  EXPECT_EQ(drill::ErrorCount, 255);
  EXPECT_EQ(Win.Caption(TControl::Label3), "Всего ошибок   255");
  EXPECT_EQ(Win.Caption(TControl::Label4), "Результат не засчитывается\u00A0");
}

TEST_F(SetRun, OnlyCharactersAKeyCanRestoreAreHiddenAndTheFirstLineDrawsInsideItself) {
  // Capitals W, L, R, T, O and F, brackets and the underscore may be hidden in the built-in sense but never typed
  // back; a first line shorter than seven characters lies over the longer first line of the task before it.
  const drill::TExerciseSet Set = SetOf("Заданий в сеансе: 2\n" + Exercises(1, "program longer;\nWriteLn(a);\n") +
                                        Exercises(1, "BEGIN\nWRITE(a[_]) OF\nEND.\n"));
  for (unsigned Seed = 1; Seed <= 300; ++Seed) {
    ResetEngineState();
    drill::UseExercises(Set);
    Draws.Reset(Seed);
    drill::FormShow();
    for (int Task = 1; Task <= 2; ++Task) {
      for (int Line = 1; Line <= drill::LineCount; ++Line) {
        const drill::TProgramLine& Shown = drill::ShownLines[Line];
        int Blanks = 0;
        for (int Position = 1; Position <= Shown.Length; ++Position) {
          if (Shown.Char(Position) != drill::BlankMark) continue;
          ++Blanks;
          EXPECT_TRUE(drill::IsAccepted(drill::SourceLines[Line].Char(Position)))
              << "seed " << Seed << " line " << Line << " hides " << drill::SourceLines[Line].Char(Position);
        }
        EXPECT_EQ(Blanks, 1) << "seed " << Seed << " line " << Line;
      }
      RestoreAllBlanks();
      EXPECT_EQ(Win.Caption(TControl::Label5), "Правильно !") << "seed " << Seed;
      drill::Timer1Timer();
    }
    if (HasFailure()) FAIL() << "seed " << Seed;
  }
}

}  // namespace
