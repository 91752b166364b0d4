// SPDX-License-Identifier: MIT
#include "answer_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "engine_state.h"
#include "practice_run.h"

namespace {

using drill::TControl;

// Drives the engine's key, cell-selection and timer handlers directly and compares its global line
// buffers, counters and SolvedState with what the recording window was told. A test usually starts
// a run with a chosen kind of task, restores blanks or types keys, and ends the pause with the
// kind that is to come next. The window's log keeps entries in order, so tests can check sequence
// and repetition as well as the final state. Cells count from 0 while lines and positions count
// from 1, and the helpers here convert between the two.
class AnswerCheck : public EngineTest {
 protected:
  // The first blank of the program, as a cell.
  std::pair<int, int> FirstBlank() const {
    for (int Line = 1; Line <= drill::LineCount; ++Line)
      for (int Position = 1; Position <= drill::ShownLines[Line].Length; ++Position)
        if (drill::ShownLines[Line].Char(Position) == drill::BlankMark) return {Position - 1, Line - 1};
    // This pair names no cell, so it must not go on to SourceAt or TypeAt. The tests call this
    // right after a task starts, while blanks remain.
    return {-1, -1};
  }

  // Does not look at the line's Length, so it also reads characters past the end of a line or
  // below the last one. The leftover tests depend on that.
  std::uint8_t SourceAt(int Col, int Row) const { return drill::SourceLines[Row + 1].Char(Col + 1); }

  // Selects nothing first, so the key lands on whichever cell was selected last.
  void Press(std::uint8_t Key) { drill::StringGrid1KeyPress(Key); }

  // Matches whole entries only, and counts from the last time the log was cleared.
  int Count(const std::string& Entry) const {
    int N = 0;
    for (const std::string& E : Win.Log) N += E == Entry;
    return N;
  }
};

TEST_F(AnswerCheck, SelectionKeepsTheLowEightBitsAndLeavesCanSelectAlone) {
  // Tried with true and then false, so a handler that set the flag either way would fail one of
  // the two checks. Column 300 is kept as 300 - 256 = 44.
  bool CanSelect = true;
  drill::StringGrid1SelectCell(300, 19, CanSelect);
  EXPECT_EQ(drill::SelCol, 300 % 256);
  EXPECT_EQ(drill::SelRow, 19);
  EXPECT_TRUE(CanSelect);
  CanSelect = false;
  drill::StringGrid1SelectCell(1, 2, CanSelect);
  EXPECT_FALSE(CanSelect);
}

TEST_F(AnswerCheck, RestoringTheLastBlankShowsRightAndStartsThePause) {
  StartRun(3);
  auto [Col, Row] = FirstBlank();
  TypeAt(Col, Row, SourceAt(Col, Row));
  EXPECT_EQ(Win.Cell(Col, Row), std::string(1, static_cast<char>(SourceAt(Col, Row))));
  // One restored blank makes one whole line of the nine in kind 3. The verdict must wait until the
  // count reaches 9, and Find gives -1 while its caption is not in the log.
  EXPECT_EQ(drill::SolvedState, 1);
  EXPECT_EQ(Win.Find("caption Label5 Правильно !"), -1);

  RestoreAllBlanks();
  EXPECT_EQ(drill::SolvedState, 9);
  EXPECT_EQ(Win.Caption(TControl::Label5), "Правильно !");
  EXPECT_TRUE(Win.IsVisible(TControl::Label5));
  EXPECT_TRUE(Win.TimerEnabled);
  EXPECT_EQ(Win.TimerStarts, 1);
  EXPECT_EQ(Count("caption Label5 Правильно !"), 1);
}

TEST_F(AnswerCheck, AWrongCharacterShowsABlankButCostsNothing) {
  StartRun(1);
  auto [Col, Row] = FirstBlank();
  const drill::TProgramLine Before = drill::ShownLines[Row + 1];
  // Takes x when the hidden character is itself z, so the key is wrong whatever was blanked.
  TypeAt(Col, Row, SourceAt(Col, Row) == 'z' ? 'x' : 'z');
  EXPECT_EQ(Win.Cell(Col, Row), "_");
  // The wrong key shows only in the window: the buffer keeps its blank mark, so the right
  // character can still be typed there.
  EXPECT_EQ(drill::ShownLines[Row + 1].Chars, Before.Chars);
  EXPECT_EQ(drill::ErrorCount, 0);
  EXPECT_FALSE(Win.TimerEnabled);
}

TEST_F(AnswerCheck, AWrongCharacterOverAVisibleOneStillLeavesTheLineRestored) {
  StartRun(1);
  RestoreAllBlanks();
  EndPause(2);
  // Restore all but line 8, then spoil a visible cell of line 1: the line still counts.
  for (int Line = 1; Line <= 7; ++Line)
    for (int Position = 1; Position <= drill::ShownLines[Line].Length; ++Position)
      if (drill::ShownLines[Line].Char(Position) == drill::BlankMark)
        TypeAt(Position - 1, Line - 1, drill::SourceLines[Line].Char(Position));
  TypeAt(15, 0, 'x');  // over the ';' of "program zadacha;"
  EXPECT_EQ(Win.Cell(15, 0), "_");
  TypeAt(15, 0, ';');
  EXPECT_EQ(Win.Cell(15, 0), ";");
  EXPECT_EQ(drill::SolvedState, 7);
  RestoreAllBlanks();
  EXPECT_EQ(Win.Caption(TControl::Label5), "Правильно !");
}

TEST_F(AnswerCheck, IgnoredCharactersChangeNothing) {
  StartRun(2);
  auto [Col, Row] = FirstBlank();
  const drill::TProgramText Shown = drill::ShownLines;
  TypeAt(Col, Row, 'z');  // make the cell show something that an ignored key could wrongly change
  Win.Log.clear();
  // Codes that IsAccepted turns down, many of them neighbours of accepted ranges: the space below
  // 33, the bracket after Z, the backquote before a and the brace after z. The Escape key cannot
  // be listed, because it abandons the task.
  const std::vector<int> Ignored = {0,   8,   13,  ' ', 'C', 'F', 'H', 'J',  'M',  'O',  'Z',  '[',  '\\', ']',
                                    '^', '_', '`', '{', '|', '}', '~', 127, 0x98, 0xA0, 0xE0, 0xF1, 0xF3, 255};
  for (int Key : Ignored) {
    Press(static_cast<std::uint8_t>(Key));
    // Even a key that is turned down is recorded here.
    EXPECT_EQ(drill::LastKey, Key);
  }
  // Stricter than comparing the cell: writing the same text again would also leave an entry.
  EXPECT_EQ(Win.Log, std::vector<std::string>{});
  EXPECT_EQ(drill::ShownLines[Row + 1].Chars, Shown[Row + 1].Chars);
}

// The outcome must not depend on which character of the line was hidden, since a right key leaves
// the same B in cell and buffer whether it fills a blank or repeats a visible letter.
TEST_F(AnswerCheck, TheRightCharacterInAVisibleCellIsWrittenAgain) {
  StartRun(5);
  TypeAt(0, 3, 'B');  // "BEGIN" is line 4 of kind 5; its B may be hidden or not
  EXPECT_EQ(Win.Cell(0, 3), "B");
  EXPECT_EQ(drill::ShownLines[4].Char(1), 'B');
}

TEST_F(AnswerCheck, EscAbandonsTheTaskAndEveryEscCountsAnError) {
  StartRun(4);
  Press(drill::EscapeKey);
  EXPECT_EQ(drill::SolvedState, drill::Abandoned);
  EXPECT_EQ(drill::ErrorCount, 1);
  EXPECT_EQ(Win.Caption(TControl::Label5), "Ошибка !!");
  EXPECT_TRUE(Win.IsVisible(TControl::Label5));
  EXPECT_TRUE(Win.TimerEnabled);
  // Two more presses during the pause bring the errors to 1 + 2 = 3, but the timer is already on,
  // so the pause is not started again.
  Press(drill::EscapeKey);
  Press(drill::EscapeKey);
  EXPECT_EQ(drill::ErrorCount, 3);
  EXPECT_EQ(Win.TimerStarts, 1);
  EXPECT_EQ(Count("timer 0"), 1);  // only ShowTask's, before the first Esc
}

TEST_F(AnswerCheck, EscAfterRightStillCountsAnError) {
  StartRun(4);
  RestoreAllBlanks();
  // The task is already solved and its pause is running, yet Esc still adds an error and replaces
  // the verdict.
  Press(drill::EscapeKey);
  EXPECT_EQ(drill::ErrorCount, 1);
  EXPECT_EQ(Win.Caption(TControl::Label5), "Ошибка !!");
}

TEST_F(AnswerCheck, ARightKeyDuringThePauseShowsRightAgainWithoutRestartingIt) {
  StartRun(1);
  RestoreAllBlanks();
  const int FirstEnable = Win.Find("timer 1");
  TypeAt(0, 0, 'p');
  EXPECT_EQ(Count("caption Label5 Правильно !"), 2);
  EXPECT_EQ(Count("timer 1"), 2);
  // Enabling a running timer is logged but is not a new start. A "timer 0" between the two entries
  // would mean that the pause had been cut and begun afresh.
  EXPECT_EQ(Win.Find("timer 0", FirstEnable), -1);
  EXPECT_EQ(Win.TimerStarts, 1);
}

TEST_F(AnswerCheck, TheTimerTickHidesTheVerdictRepaintsPreparesAndStopsInThatOrder) {
  StartRun(1);
  Press(drill::EscapeKey);
  // The run has two tasks, so the first pass opens the second task and the second pass reaches the
  // result screen. Both must keep the same order, with the log cleared so that positions count
  // from the tick.
  for (int Task = 2; Task <= 3; ++Task) {
    Win.Log.clear();
    EndPause(3);
    const int Hidden = Win.Find("visible Label5 0");
    const int Repaint = Win.Find("repaint");
    const int Prepare = Win.Find("visible Memo1 0");
    EXPECT_EQ(Hidden, 0) << "task " << Task;
    EXPECT_EQ(Repaint, 1) << "task " << Task;
    EXPECT_EQ(Prepare, 2) << "task " << Task;
    EXPECT_EQ(Win.Log.back(), "timer 0") << "task " << Task;
    EXPECT_FALSE(Win.TimerEnabled);
  }
  EXPECT_EQ(Win.Caption(TControl::Label2), "Всего заданий  2");
}

TEST_F(AnswerCheck, ErrorCountStopsAt255InsteadOfWrapping) {
  StartRun(1);
  // Set by hand to reach the limit in three presses: 254, then 255, and it stays there. A byte
  // that wrapped would end at 1.
  drill::ErrorCount = 254;
  Press(drill::EscapeKey);
  Press(drill::EscapeKey);
  Press(drill::EscapeKey);
  EXPECT_EQ(drill::ErrorCount, 255);
  EndPause(2);
  EndPause();
  EXPECT_EQ(Win.Caption(TControl::Label3), "Всего ошибок   255");
  EXPECT_EQ(Win.Caption(TControl::Label4), "Результат не засчитывается\u00A0");
}

// Name becomes part of the test's name, where GoogleTest allows no spaces or punctuation; What is
// free text for failure messages. Col and Row count from 0.
struct OutsideCase {
  const char* Name;
  const char* What;
  int Col, Row;
  std::uint8_t Key;  // the character the nine-line task before left in the buffer there
};

// GoogleTest finds this through the argument's namespace, so it must stay beside OutsideCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const OutsideCase& Case, std::ostream* Out) { *Out << Case.What; }

// WithParamInterface adds only GetParam. TestWithParam would bring in a second testing::Test base
// beside the one AnswerCheck already has.
class OutsideTheProgram : public AnswerCheck, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideTheProgram, AKeyMatchingALeftoverOfTheLastTaskShowsABlank) {
  const OutsideCase& Case = GetParam();
  StartRun(3);
  // Stops the test at once if the catalogue's text has moved, since the key would then match no
  // leftover and the rest would prove nothing.
  ASSERT_EQ(SourceAt(Case.Col, Case.Row), Case.Key) << Case.What;
  Press(drill::EscapeKey);
  EndPause(1);
  // Taken after the eight-line task is ready, so any later difference comes from the one key.
  const drill::TProgramText Shown = drill::ShownLines;
  const std::int32_t Solved = drill::SolvedState;
  const int Restored = drill::CountSolvedLines();
  Win.Log.clear();

  TypeAt(Case.Col, Case.Row, Case.Key);
  EXPECT_EQ(Win.Cell(Case.Col, Case.Row), "_") << Case.What;
  EXPECT_EQ(Win.Log.size(), 1u) << Case.What;
  EXPECT_EQ(drill::SolvedState, Solved) << Case.What;
  EXPECT_EQ(drill::CountSolvedLines(), Restored) << Case.What;
  // Goes on to MaxLines rather than LineCount, so a write into an unused line is noticed too.
  for (int Line = 1; Line <= drill::MaxLines; ++Line) {
    EXPECT_EQ(drill::ShownLines[Line].Length, Shown[Line].Length) << Case.What;
    EXPECT_EQ(drill::ShownLines[Line].Chars, Shown[Line].Chars) << Case.What;
  }
}

// Kind 3 then kind 1: "END." of line 9 lies below the eight lines of kind 1, and the c of "  var c:integer;"
// lies past the end of "BEGIN".
INSTANTIATE_TEST_SUITE_P(Leftovers, OutsideTheProgram,
                         ::testing::Values(OutsideCase{"BelowTheLastLine", "below the last line", 0, 8, 'E'},
                                           OutsideCase{"PastTheEndOfALine", "past the end of a line", 6, 2, 'c'}),
                         [](const ::testing::TestParamInfo<OutsideCase>& Info) { return Info.param.Name; });

TEST_F(AnswerCheck, KeysInTheFarCornerOfTheGridShowABlank) {
  StartRun(2);
  // The largest column and row a cell can have, which become position GridColumns of line
  // GridRows.
  TypeAt(drill::GridColumns - 1, drill::GridRows - 1, 'a');
  EXPECT_EQ(Win.Cell(drill::GridColumns - 1, drill::GridRows - 1), "_");
}

TEST_F(AnswerCheck, CountSolvedLinesLooksOnlyAtEachLinesOwnCharacters) {
  StartRun(1);
  RestoreAllBlanks();
  EXPECT_EQ(drill::CountSolvedLines(), 8);
  drill::ShownLines[3].SetChar(10, 'x');  // past "BEGIN"
  EXPECT_EQ(drill::CountSolvedLines(), 8);
  drill::ShownLines[3].Length = 6;
  EXPECT_EQ(drill::CountSolvedLines(), 7);
}

TEST_F(AnswerCheck, TheSelectedCellIsKeptAcrossTasks) {
  StartRun(3);
  TypeAt(5, 3, 'z');
  Press(drill::EscapeKey);
  EndPause(4);
  EXPECT_EQ(drill::SelCol, 5);
  EXPECT_EQ(drill::SelRow, 3);
  Press('z');
  EXPECT_EQ(Win.Cell(5, 3), "_");
}

TEST_F(AnswerCheck, AWholeRunOfTwoKindsWithoutEsc) {
  StartRun(4);
  RestoreAllBlanks();
  EndPause(2);
  EXPECT_EQ(drill::TaskKind, 2);
  EXPECT_FALSE(Win.IsVisible(TControl::Label5));
  // Label2 carries the statement's first line during a task and the number of tasks on the result
  // screen.
  EXPECT_EQ(Win.Caption(TControl::Label2), "Уменьшить действительное число  с  на 7:");
  RestoreAllBlanks();
  EXPECT_EQ(Win.Caption(TControl::Label5), "Правильно !");
  EndPause();
  EXPECT_EQ(Win.Caption(TControl::Label3), "Всего ошибок   0");
  EXPECT_EQ(Win.Caption(TControl::Label4), "Ваша оценка 9");
  EXPECT_EQ(drill::Grade, "9");
}

TEST_F(AnswerCheck, AWholeRunWithOneEsc) {
  StartRun(5);
  RestoreAllBlanks();
  EndPause(1);
  // A single error, made after a solved first task, is enough to replace the grade with the
  // refusal.
  Press(drill::EscapeKey);
  EndPause();
  EXPECT_EQ(Win.Caption(TControl::Label3), "Всего ошибок   1");
  EXPECT_EQ(Win.Caption(TControl::Label4), "Результат не засчитывается\u00A0");
  EXPECT_FALSE(Win.GridEnabled);
  EXPECT_FALSE(Win.IsVisible(TControl::StringGrid1));
}

}  // namespace
