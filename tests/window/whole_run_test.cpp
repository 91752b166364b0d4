// SPDX-License-Identifier: MIT
#include <QTest>

#include "form_fixture.h"
#include "practice_run.h"

namespace {

// Plays whole runs through the real window with clicks and key presses, and checks what the
// labels, grid and help show at the end. Each test opens the window with a number, answers or
// fails two tasks and lets EndPause pass the pause after each verdict. Only then does it look at
// the next task or the result screen, so the order of the calls matters. ExpectResultScreen holds
// the checks that two of the tests share.
class WholeRun : public FormTest {
 protected:
  void ChooseHelp() {
    // Clicks the middle of the entry where the menu bar draws it, so the test takes the user's
    // mouse path instead of triggering the action directly.
    QTest::mouseClick(MainMenu1, Qt::LeftButton, Qt::NoModifier, MainMenu1->actionGeometry(N1).center());
  }

  void ExpectResultScreen(const QString& Errors, const QString& Grade) {
    EXPECT_FALSE(Grid->isVisible());
    EXPECT_FALSE(Grid->isEnabled());
    EXPECT_FALSE(Label1->isVisible());
    EXPECT_FALSE(Label5->isVisible());
    EXPECT_EQ(Label2->text(), "Всего заданий  2");
    EXPECT_EQ(Label3->text(), Errors);
    EXPECT_EQ(Label4->text(), Grade);
    EXPECT_EQ(Label2->pos(), QPoint(300, 200));
    EXPECT_EQ(Label3->pos(), QPoint(300, 230));
    EXPECT_EQ(Label4->pos(), QPoint(300, 260));
    for (QLabel* Line : {Label2, Label3, Label4}) EXPECT_TRUE(Line->isVisible());
  }
};

TEST_F(WholeRun, RestoringEveryBlankWithTheKeyboardAloneGivesNine) {
  Open(1);
  RestoreAllBlanks(false);
  EXPECT_EQ(Label5->text(), "Правильно !");
  EXPECT_TRUE(Label5->isVisible());
  EndPause(3);
  EXPECT_FALSE(Label5->isVisible());
  EXPECT_EQ(Label2->text(), "Определите целую  и дробную часть числа 57.234:");
  RestoreAllBlanks(false);
  EndPause();
  ExpectResultScreen("Всего ошибок   0", "Ваша оценка 9");
}

TEST_F(WholeRun, AnEscWithTheMouseForTheRestIsNotCounted) {
  Open(2);
  RestoreAllBlanks(true);
  EndPause(4);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Label5->text(), "Ошибка !!");
  EndPause();
  // The expected grade ends in a no-break space, added by code because it would look like an
  // ordinary space in the literal.
  ExpectResultScreen("Всего ошибок   1", QString("Результат не засчитывается") + QChar(0x00A0));
  // The hidden, disabled grid takes no more keys.
  Key(Qt::Key_Escape);
  // Still 1, from the single Esc of the second task: the Esc pressed on the result screen added
  // nothing.
  EXPECT_EQ(drill::ErrorCount, 1);
}

TEST_F(WholeRun, TheHelpMenuShowsAndHidesTheHelpAndTheNextTaskHidesIt) {
  Open(5);
  const QString Row0 = CellText(0, 0) + CellText(1, 0);
  ChooseHelp();
  EXPECT_TRUE(Memo1->isVisible());
  ChooseHelp();
  EXPECT_FALSE(Memo1->isVisible());
  EXPECT_EQ(CellText(0, 0) + CellText(1, 0), Row0);
  ChooseHelp();
  // A scrolling text widget gets its mouse events on its viewport, so the click goes there and not
  // to Memo1 itself.
  QTest::mouseClick(Memo1->viewport(), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), Grid);  // the keyboard stays with the grid
  Key(Qt::Key_Escape);
  EndPause(1);
  EXPECT_FALSE(Memo1->isVisible());
  Key(Qt::Key_Escape);
  EndPause();
  ChooseHelp();
  EXPECT_TRUE(Memo1->isVisible());  // also on the result screen
  ChooseHelp();
  EXPECT_FALSE(Memo1->isVisible());
}

}  // namespace
