// SPDX-License-Identifier: MIT
#include "practice_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answer_check.h"
#include "catalogue.h"
#include "charset.h"
#include "engine_state.h"
#include "help_menu.h"

namespace {

using drill::TControl;

// Plays runs with scripted or seeded draws and compares what the engine leaves in Win: cells,
// captions, positions and the order of the log. ExpectTaskOnScreen judges the grid against
// SourceLines, so it fits whichever task kind is on screen. ResultScreen builds on the same
// fixture to end a run of two tasks with a given error count. The engine keeps its state in
// globals, so a test that plays more than one run resets them between runs.
class PracticeRun : public EngineTest {
 protected:
  // Every row of the program shows its line with exactly one "_", over a character that may be hidden; line 1's
  // lies in the word "program"; every other cell of the grid is empty.
  void ExpectTaskOnScreen() {
    for (int Row = 0; Row < drill::GridRows; ++Row) {
      const int Line = Row + 1;
      // Lines count from 1 and grid rows from 0. A row below the program gets length 0, so all its
      // cells must be empty and SourceLines is not read for it.
      const int Length = Line <= drill::LineCount ? drill::SourceLines[Line].Length : 0;
      int Blanks = 0;
      for (int Col = 0; Col < drill::GridColumns; ++Col) {
        const std::string& Cell = Win.Cell(Col, Row);
        if (Col >= Length) {
          EXPECT_EQ(Cell, "") << "cell " << Col << ", " << Row << " of kind " << int(drill::TaskKind);
          continue;
        }
        const std::uint8_t Source = drill::SourceLines[Line].Char(Col + 1);
        if (Cell == "_") {
          ++Blanks;
          EXPECT_TRUE(drill::IsBlankable(Source)) << "hidden code " << int(Source);
          if (Line == 1) {
            EXPECT_LT(Col, 7);
          }
        } else {
          EXPECT_EQ(Cell, Utf8(std::string(1, static_cast<char>(Source)))) << "cell " << Col << ", " << Row;
        }
      }
      if (Line <= drill::LineCount) {
        EXPECT_EQ(Blanks, 1) << "line " << Line << " of kind " << int(drill::TaskKind);
      }
    }
  }
};

TEST_F(PracticeRun, ShowEventSeedsFromTheClockAndShowsTheFirstTask) {
  drill::TasksStarted = 7;  // whatever it held, the run starts over
  StartRun(4);
  EXPECT_EQ(Draws.ClockSeedings, 1);
  // The first draw picks the kind: a number below 5, plus 1.
  EXPECT_EQ(Draws.Bounds.front(), 5);
  EXPECT_EQ(drill::TasksStarted, 1);
  EXPECT_EQ(drill::TaskKind, 4);
  EXPECT_EQ(Win.Caption(TControl::Label2), "Определите результат целочисленного деления 27 на a=4 и");
  EXPECT_EQ(Win.Caption(TControl::Label3), "");
  EXPECT_EQ(Win.Caption(TControl::Label4), "остаток от деления 27 на b=2.");
  EXPECT_FALSE(Win.TimerEnabled);
  ExpectTaskOnScreen();
}

TEST_F(PracticeRun, RandomRunsGiveTwoDifferentKindsEachWithOneBlankALine) {
  for (unsigned Seed = 1; Seed <= 200; ++Seed) {
    // Without this the tasks used under the previous seed could still count, and UsedTasks must
    // hold exactly two below.
    ResetEngineState();
    Draws.Reset(Seed);
    drill::FormShow();
    const int FirstKind = drill::TaskKind;
    ExpectTaskOnScreen();
    drill::Timer1Timer();
    EXPECT_NE(drill::TaskKind, FirstKind) << "seed " << Seed;
    ExpectTaskOnScreen();
    EXPECT_EQ(drill::UsedTasks.count(), 2u);
    // Stops at the first seed that fails and names it, since the checks in ExpectTaskOnScreen do
    // not.
    if (HasFailure()) FAIL() << "seed " << Seed;
  }
}

TEST_F(PracticeRun, NothingOfANineLineTaskRemainsUnderAnEightLineOne) {
  StartRun(3);
  EndPause(1);
  ASSERT_EQ(drill::LineCount, 8);
  ExpectTaskOnScreen();
  // Row 8 is the ninth, which the task before had filled.
  EXPECT_EQ(Win.RowText(8), "");
}

TEST_F(PracticeRun, AKindAlreadyGivenIsDrawnAgain) {
  StartRun(3);
  // A draw of 2 means kind 3, which the run has already given, so three draws are refused; 4 then
  // gives kind 5.
  Draws.Script = {2, 2, 2, 4};
  drill::Timer1Timer();
  EXPECT_EQ(drill::TaskKind, 5);
  EXPECT_TRUE(drill::UsedTasks.test(3));
  EXPECT_TRUE(drill::UsedTasks.test(5));
  EXPECT_EQ(drill::UsedTasks.count(), 2u);
}

TEST_F(PracticeRun, BlankPositionsAreRedrawnUntilTheyFallOnACharacterThatMayBeHidden) {
  // Kind 1. Line 2 "    var c:integer;y:real;" draws two spaces first; line 4 "writeln('введите c ');" draws the
  // apostrophe, в and a space; line 6 "у:=5*с;" draws у and с.
  Draws.Script = {0, 0, 0, 3, 4, 0, 8, 9, 16, 17, 0, 0, 5, 1};
  drill::FormShow();
  // The bounds are 5 for the kind, 7 for the first line's word, then the length of each line once
  // per try: 25 stands three times because draws 0 and 3 hit spaces and 4 hits the v. Later lines
  // draw after the script has run out, so only the first 14 are compared.
  const std::vector<int> FirstBounds(Draws.Bounds.begin(), Draws.Bounds.begin() + 14);
  EXPECT_EQ(FirstBounds, (std::vector<int>{5, 7, 25, 25, 25, 5, 22, 22, 22, 22, 10, 7, 7, 7}));
  EXPECT_EQ(Win.RowText(1), "    _ar c:integer;y:real;");
  EXPECT_EQ(Win.RowText(3), "writeln('введите _ ');");
  EXPECT_EQ(Win.RowText(5), "у_=5*с;");
  // The blank is made in ShownLines; SourceLines keeps the character that was hidden.
  EXPECT_EQ(drill::ShownLines[4].Char(18), drill::BlankMark);
  EXPECT_EQ(drill::SourceLines[4].Char(18), 'c');
}

TEST_F(PracticeRun, PreparingATaskHidesTheHelpThenClearsTheWholeGridBeforeWritingIt) {
  StartRun(2);
  Win.Log.clear();
  EndPause(5);
  const int MemoHidden = Win.Find("visible Memo1 0");
  ASSERT_GE(MemoHidden, 0);
  int Cleared = 0;
  for (int Col = 0; Col < drill::GridColumns; ++Col)
    for (int Row = 0; Row < drill::GridRows; ++Row) {
      // The space at the end keeps row 1 from matching row 10.
      const int At = Win.Find("cell " + std::to_string(Col) + " " + std::to_string(Row) + " ");
      // Counts a cell whose first entry lies between the hiding of the help and the first caption
      // of the statement.
      if (At > MemoHidden && At < Win.Find("caption Label2 " + Utf8(drill::StatementLine1))) ++Cleared;
    }
  EXPECT_EQ(Cleared, drill::GridColumns * drill::GridRows);
  const int TimerOff = Win.Find("timer 0", MemoHidden);
  EXPECT_LT(Win.Find("caption Label4 "), TimerOff);
  EXPECT_LT(TimerOff, Win.Find("cell 0 0 p"));
}

// With two tasks each error costs 50 points: 100 - 50 * 255 = -12650. The score is not held at 0.
struct ResultCase {
  int Errors;
  int Score;
  const char* Label3;
  const char* Label4;
};

void PrintTo(const ResultCase& Case, std::ostream* Out) { *Out << Case.Errors << " errors"; }

// WithParamInterface adds the parameter without a second base of type Test.
class ResultScreen : public PracticeRun, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultScreen, ShowsTasksErrorsAndGrade) {
  const ResultCase& Case = GetParam();
  StartRun(1);
  EndPause(2);
  // Set by hand after the second task has begun, so the next end of a pause shows this count.
  drill::ErrorCount = static_cast<std::uint8_t>(Case.Errors);
  drill::N1Click();  // the result screen hides the help too
  EndPause();

  EXPECT_EQ(drill::ScorePercent, Case.Score);
  EXPECT_EQ(Win.Caption(TControl::Label2), "Всего заданий  2");
  EXPECT_EQ(Win.Caption(TControl::Label3), Case.Label3);
  EXPECT_EQ(Win.Caption(TControl::Label4), Case.Label4);
  EXPECT_EQ(Win.Position(TControl::Label2), std::make_pair(300, 200));
  EXPECT_EQ(Win.Position(TControl::Label3), std::make_pair(300, 230));
  EXPECT_EQ(Win.Position(TControl::Label4), std::make_pair(300, 260));
  for (TControl Shown : {TControl::Label2, TControl::Label3, TControl::Label4})
    EXPECT_TRUE(Win.IsVisible(Shown)) << NameOf(Shown);
  for (TControl Hidden : {TControl::Label1, TControl::Label5, TControl::StringGrid1, TControl::Memo1})
    EXPECT_FALSE(Win.IsVisible(Hidden)) << NameOf(Hidden);
  EXPECT_FALSE(Win.GridEnabled);
  EXPECT_FALSE(Win.TimerEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    ErrorCounts, ResultScreen,
    ::testing::Values(ResultCase{0, 100, "Всего ошибок   0", "Ваша оценка 9"},
                      ResultCase{1, 50, "Всего ошибок   1", "Результат не засчитывается\u00A0"},
                      ResultCase{2, 0, "Всего ошибок   2", "Результат не засчитывается\u00A0"},
                      ResultCase{3, -50, "Всего ошибок   3", "Результат не засчитывается\u00A0"},
                      ResultCase{255, -12650, "Всего ошибок   255", "Результат не засчитывается\u00A0"}),
    [](const ::testing::TestParamInfo<ResultCase>& Info) { return std::to_string(Info.param.Errors) + "Errors"; });

TEST(Grading, ScoreRangesGiveTheirGrades) {
  // Both ends of a grade's range are listed: 85 and 99 give 8, 84 already gives 7.
  const std::vector<std::pair<int, const char*>> Table = {
      {100, "9"}, {99, "8"}, {85, "8"}, {84, "7"}, {75, "7"}, {74, "6"},
      {65, "6"},  {64, "2"}, {50, "2"}, {0, "2"},  {-12650, "2"},
  };
  for (const auto& [Score, Grade] : Table) EXPECT_EQ(drill::GradeFor(Score), Grade) << "score " << Score;
}

}  // namespace
