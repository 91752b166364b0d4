// SPDX-License-Identifier: MIT
// Runs played on a teacher's set: the same engine, the set's number of tasks, a blank only where a key restores it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "answer_check.h"
#include "catalogue.h"
#include "charset.h"
#include "engine_state.h"
#include "exercise_file.h"
#include "exercise_files.h"
#include "practice_run.h"
#include "run_facts.h"

namespace {

using drill::TControl;

// The search goes on behind the inserted text, so nothing just written is replaced again. From
// must not be empty.
std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  for (std::size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
    Text.replace(At, From.size(), To);
  return Text;
}

// Gives the exercises without the line for the number of tasks, which the caller puts in front.
// The statements differ by their number while the programs are equal. Program must end with a line
// end, or the next header would run on from its last line.
std::string Exercises(int Count, const std::string& Program = "program p;\nx:=1;\n") {
  std::string File;
  for (int I = 1; I <= Count; ++I) File += "Задание\nУсловие: задание " + std::to_string(I) + "\nПрограмма:\n" + Program;
  return File;
}

// A test that wants its own set calls UseExercises before PlayWholeRun, since FormShow there
// already starts the first task.
class SetRun : public EngineTest {
 protected:
  // Plays the run to its end: every task restored, but the Esc presses asked for, one each in the first tasks.
  void PlayWholeRun(int EscPresses) {
    drill::FormShow();
    std::set<int> Kinds;
    for (int Task = 1; Task <= drill::TasksPerRun(); ++Task) {
      // FormShow has started task 1 and each Timer1Timer below moves on to the next, so the
      // counter and the loop go in step.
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
    // The tick after the last task ends the run and hides the grid instead of showing another
    // task.
    EXPECT_FALSE(Win.IsVisible(TControl::StringGrid1));
  }
};

TEST_F(SetRun, TheBuiltInExercisesFromTheirFileDrawAndShowExactlyWhatTheBuiltInSetDoes) {
  const drill::TExerciseSet FromFile = SetOf(ExampleFile("linear-algorithms.txt"));
  for (unsigned Seed = 1; Seed <= 100; ++Seed) {
    std::vector<std::string> Logs[2];
    // The first pass plays the built-in set, so ResetEngineState has to bring it back after the
    // file's set of the seed before. UseExercises comes after the reset, and both passes get the
    // same seed and a new window, so that the logs compare the sets alone.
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
  // The closing tick raises the counter once more, so fifty tasks leave 51 here, while UsedTasks
  // holds just the fifty drawn. Three errors leave 47 of 50, or 94 percent, which is grade 8.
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
  const char* Scale = "";  // the file's line of grades, if any
};

void PrintTo(const TGradeCase& Case, std::ostream* Out) { *Out << Case.Errors << " of " << Case.Tasks << Case.Scale; }

class SetGrades : public SetRun, public ::testing::WithParamInterface<TGradeCase> {};

// More tasks a run reach every grade of the drill's table; on the school's scale every grade, the lowest too, is
// said as a grade and goes to the record as one.
TEST_P(SetGrades, FollowTheTasksARunAndTheScaleOfTheFile) {
  const TGradeCase& Case = GetParam();
  const std::string Scale = Case.Scale;
  drill::UseExercises(SetOf("Заданий в сеансе: " + std::to_string(Case.Tasks) + "\n" +
                            (Scale.empty() ? "" : "Оценки: " + Scale + "\n") + Exercises(Case.Tasks)));
  PlayWholeRun(Case.Errors);
  EXPECT_EQ(drill::ScorePercent, Case.Score);
  EXPECT_EQ(Win.Caption(TControl::Label2), "Всего заданий  " + std::to_string(Case.Tasks));
  EXPECT_EQ(Win.Caption(TControl::Label4), Case.Label4);
  const drill::TRunFacts& Facts = drill::RunFacts();
  EXPECT_EQ(Facts.OwnScale, !Scale.empty());
  if (Scale.empty()) return;
  EXPECT_EQ("Ваша оценка " + Facts.Grade, Case.Label4);
  EXPECT_EQ(Facts.Passed, Facts.Grade != "2");
}

const char* const FivePoint = "5 от 90, 4 от 75, 3 от 50, иначе 2";

INSTANTIATE_TEST_SUITE_P(ScoresOfLargerRuns, SetGrades,
                         ::testing::Values(TGradeCase{1, 0, 100, "Ваша оценка 9"},
                                           TGradeCase{1, 1, 0, "Результат не засчитывается\u00A0"},
                                           TGradeCase{3, 1, 67, "Ваша оценка 6"},
                                           TGradeCase{4, 1, 75, "Ваша оценка 7"},
                                           TGradeCase{5, 2, 60, "Результат не засчитывается\u00A0"},
                                           TGradeCase{6, 2, 67, "Ваша оценка 6"},
                                           TGradeCase{7, 1, 86, "Ваша оценка 8"},
                                           TGradeCase{3, 2, 34, "Результат не засчитывается\u00A0"},
                                           TGradeCase{50, 7, 86, "Ваша оценка 8"},
                                           TGradeCase{50, 18, 64, "Результат не засчитывается\u00A0"},
                                           TGradeCase{4, 0, 100, "Ваша оценка 5", FivePoint},
                                           TGradeCase{4, 1, 75, "Ваша оценка 4", FivePoint},
                                           TGradeCase{4, 2, 50, "Ваша оценка 3", FivePoint},
                                           TGradeCase{4, 3, 25, "Ваша оценка 2", FivePoint},
                                           TGradeCase{10, 1, 90, "Ваша оценка 5", FivePoint},
                                           TGradeCase{10, 2, 80, "Ваша оценка 4", FivePoint},
                                           TGradeCase{2, 2, 0, "Ваша оценка 2", FivePoint},
                                           TGradeCase{3, 1, 67, "Ваша оценка 3", FivePoint},
                                           TGradeCase{2, 0, 100, "Ваша оценка 10", "10 от 100, 7 от 50, иначе 1"},
                                           TGradeCase{2, 1, 50, "Ваша оценка 7", "10 от 100, 7 от 50, иначе 1"}));

TEST_F(SetRun, WithoutAScaleTheRecordKeepsTheDrillsOwnGrades) {
  drill::UseExercises(SetOf("Заданий в сеансе: 2\n" + Exercises(2)));
  PlayWholeRun(1);
  EXPECT_EQ(drill::RunFacts().Grade, "2");
  EXPECT_FALSE(drill::RunFacts().OwnScale);
  EXPECT_FALSE(drill::RunFacts().Passed);
}

TEST_F(SetRun, ErrorsOfTheLargestRunStopAt255AndNeverWrapToAGoodGrade) {
  drill::UseExercises(SetOf("Заданий в сеансе: 50\n" + Exercises(drill::MaxExercises)));
  drill::FormShow();
  for (int Task = 1; Task <= 50; ++Task) {
    // Six presses in each of fifty tasks are 300, past the largest value of one byte; wrapped
    // round, the count would be 44.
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
          // ShownLines and SourceLines match position by position, counted from one, so the source
          // has the character that the mark covers.
          EXPECT_TRUE(drill::IsAccepted(drill::SourceLines[Line].Char(Position)))
              << "seed " << Seed << " line " << Line << " hides " << drill::SourceLines[Line].Char(Position);
        }
        // A blank drawn at position 6 or 7 of the five-letter BEGIN would lie outside the line and
        // leave the count at 0.
        EXPECT_EQ(Blanks, 1) << "seed " << Seed << " line " << Line;
      }
      RestoreAllBlanks();
      EXPECT_EQ(Win.Caption(TControl::Label5), "Правильно !") << "seed " << Seed;
      drill::Timer1Timer();
    }
    if (HasFailure()) FAIL() << "seed " << Seed;
  }
}

// Pascal as a teacher writes it: a comment, a blank line between var and BEGIN, Cyrillic text in a string, a deep
// indent. A line with nothing to hide is shown as written and never blanked; every other line has its one blank.
TEST_F(SetRun, EmptyLinesAndLinesWithNothingToHideAreShownAsWrittenAndNeverBlanked) {
  const std::vector<std::string> Program = {"{ ввод данных }", "program p;", "  var a:integer;", "", "BEGIN",
                                            "        readln(a);", "writeln(", "  'Ответ'", ");", "END."};
  std::string File = "Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\n";
  for (const std::string& Line : Program) File += Line + "\n";
  const drill::TExerciseSet Set = SetOf(File + "\n\n");
  ASSERT_EQ(Set.Exercises.size(), 1u);
  ASSERT_EQ(Set.Exercises[0].Lines.size(), Program.size()) << "the blank lines after the program are not its own";
  for (unsigned Seed = 1; Seed <= 100; ++Seed) {
    ResetEngineState();
    drill::UseExercises(Set);
    Draws.Reset(Seed);
    Win = RecordingWindow();
    drill::FormShow();
    for (int Line = 1; Line <= static_cast<int>(Program.size()); ++Line) {
      const std::string Shown = drill::Utf8FromWindows1251(std::string(
          reinterpret_cast<const char*>(drill::ShownLines[Line].Chars.data()), drill::ShownLines[Line].Length));
      const std::string& Source = Program[static_cast<std::size_t>(Line - 1)];
      const bool NothingToHide = Line == 1 || Line == 4 || Line == 8;
      EXPECT_EQ(std::count(Shown.begin(), Shown.end(), '^'), NothingToHide ? 0 : 1) << "line " << Line << ": " << Shown;
      std::string Row;
      // Lines count from one and grid rows from zero. Joining the whole row also checks that the
      // cells past the end of the text are empty.
      for (int Col = 0; Col < drill::GridColumns; ++Col) Row += Win.Cell(Col, Line - 1);
      EXPECT_EQ(Row, NothingToHide ? Source : Replaced(Shown, "^", "_")) << "seed " << Seed << " row " << Line - 1;
    }
    EXPECT_GT(drill::ShownLines[6].Length, 8);
    RestoreAllBlanks();
    EXPECT_EQ(Win.Caption(TControl::Label5), "Правильно !") << "seed " << Seed;
    if (HasFailure()) FAIL() << "seed " << Seed;
  }
}

// Positions count from one, and 0 in both fields means that the line gets no blank.
struct TFirstLine {
  const char* Text;
  int FirstPosition, LastPosition;  // where its blank may fall
};

void PrintTo(const TFirstLine& Case, std::ostream* Out) {
  *Out << "blank in " << Case.FirstPosition << ".." << Case.LastPosition;
}

class FirstLineBlank : public SetRun, public ::testing::WithParamInterface<TFirstLine> {};

// Only the first line keeps its blank among its first seven positions, and only where it has something there to
// hide; a first line that has not is blanked further on or, with nothing to hide at all, not at all.
TEST_P(FirstLineBlank, FallsWhereTheFirstLineHasSomethingToHide) {
  const TFirstLine& Case = GetParam();
  const drill::TExerciseSet Set =
      SetOf("Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\n" + std::string(Case.Text) + "\nx:=1;\n");
  // Gathers the blanks of all sixty seeds, so the smallest and the largest position show the range
  // the draws reached.
  std::set<int> Positions;
  for (unsigned Seed = 1; Seed <= 60; ++Seed) {
    ResetEngineState();
    drill::UseExercises(Set);
    Draws.Reset(Seed);
    drill::FormShow();
    for (int Position = 1; Position <= drill::ShownLines[1].Length; ++Position)
      if (drill::ShownLines[1].Char(Position) == drill::BlankMark) Positions.insert(Position);
  }
  if (Case.FirstPosition == 0) {
    EXPECT_TRUE(Positions.empty());
  } else {
    ASSERT_FALSE(Positions.empty());
    EXPECT_GE(*Positions.begin(), Case.FirstPosition);
    EXPECT_LE(*Positions.rbegin(), Case.LastPosition);
  }
}

// Six spaces leave only x, at 7, among the first seven positions; with seven spaces the range
// moves to 8..12. Positions count characters, not UTF-8 bytes: { ввод } is 8 of them, so the x
// after it is at 10.
INSTANTIATE_TEST_SUITE_P(TeachersFirstLines, FirstLineBlank,
                         ::testing::Values(TFirstLine{"program p;", 1, 7}, TFirstLine{"      x:=1;", 7, 7},
                                           TFirstLine{"       x:=1;", 8, 12}, TFirstLine{"{ ввод } x;", 10, 11},
                                           TFirstLine{"{ ввод данных }", 0, 0}));

}  // namespace
