// SPDX-License-Identifier: MIT
#include <QTest>

#include "answer_check.h"
#include "catalogue.h"
#include "form_fixture.h"
#include "practice_run.h"

namespace {

// Sends clicks, keys and text to the open form and checks what reaches the engine and what the
// cells then show. Tests compare the widgets with the engine's own globals, such as LastKey,
// SelCol and SourceLines. This value is put into LastKey beforehand; it lies outside the character
// codes, so finding it unchanged proves that no key arrived.
constexpr int NoKeyYet = -1000;

class GridInput : public FormTest {
 protected:
  // The first cell of the task that shows "_".
  std::pair<int, int> FirstBlank() const {
    for (int Row = 0; Row < drill::GridRows; ++Row)
      for (int Col = 0; Col < drill::GridColumns; ++Col)
        if (CellText(Col, Row) == "_") return {Col, Row};
    // Not a cell of the grid; callers use the result directly and so need a task that still has a
    // blank.
    return {-1, -1};
  }
};

TEST_F(GridInput, TheHiddenCharacterTypedIntoItsCellAppears) {
  Open(1);
  const auto [Col, Row] = FirstBlank();
  Click(Col, Row);
  const char Hidden = static_cast<char>(drill::SourceLines[Row + 1].Char(Col + 1));
  QTest::keyClick(Grid, Hidden);
  EXPECT_EQ(CellText(Col, Row), QString(QChar(Hidden)));
}

TEST_F(GridInput, AWrongKeyShowsABlankAndAnIgnoredOneChangesNothing) {
  Open(3);
  // Either start must end in "_": a wrong key blanks a shown character and leaves a blank as it
  // is.
  Click(2, 1);  // the c of "  const r=57.234;", or its blank
  QTest::keyClick(Grid, 'x');
  EXPECT_EQ(CellText(2, 1), "_");
  Click(0, 4);  // the c of "c:=trunc(r);", or its blank
  const QString Before = CellText(0, 4);
  const drill::TProgramText Shown = drill::ShownLines;
  // The first is the Cyrillic letter that looks like the Latin c, and the last is the capital.
  // Neither may pass for the right answer or count as a wrong one.
  for (const QString& Ignored : {QString("с"), QString(" "), QString("C")}) TypeText(Ignored);
  EXPECT_EQ(CellText(0, 4), Before);
  EXPECT_EQ(drill::ShownLines[5].Chars, Shown[5].Chars);
  EXPECT_EQ(Label5->text(), "");
}

TEST_F(GridInput, ClicksAndArrowKeysSelectTheCellThatKeysGoTo) {
  Open(2);
  drill::LastKey = NoKeyYet;
  Click(6, 3);
  EXPECT_EQ(std::make_pair(int(drill::SelCol), int(drill::SelRow)), std::make_pair(6, 3));
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  // Two steps right and one down from 6, 3 give 8, 4, in the engine as well as in the grid.
  EXPECT_EQ(std::make_pair(int(drill::SelCol), int(drill::SelRow)), std::make_pair(8, 4));
  EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), std::make_pair(8, 4));
  EXPECT_EQ(drill::LastKey, NoKeyYet);  // moving is no character
}

TEST_F(GridInput, EscArrivesAs27AndAbandonsTheTask) {
  Open(4);
  Key(Qt::Key_Escape);
  EXPECT_EQ(drill::LastKey, 27);
  EXPECT_EQ(Label5->text(), "Ошибка !!");
  EXPECT_TRUE(Label5->isVisible());
  // Giving up a task counts as an error, just as the verdict says.
  EXPECT_EQ(drill::ErrorCount, 1);
}

TEST_F(GridInput, ACharacterWithoutAWindows1251CodeHasNoEffect) {
  Open(5);
  const auto [Col, Row] = FirstBlank();
  Click(Col, Row);
  drill::LastKey = NoKeyYet;
  // The emoji takes two UTF-16 units, so one text event carries more than one QChar; neither half
  // may reach the engine.
  for (const QString& Foreign : {QString("中"), QString("😀"), QString("ü")}) TypeText(Foreign);
  EXPECT_EQ(drill::LastKey, NoKeyYet);
  EXPECT_EQ(CellText(Col, Row), "_");
}

// One key going down or up as the window system reports it, with the modifiers held at that moment.
struct TKeyEvent {
  bool Press;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  const char* Text;
};

// Alt let go by itself leads to "Справка", as on Windows. Alt with another key does not: Alt+Shift is how a Russian
// pupil switches between the Russian and the Latin layout, and the next letter must still go to the grid.
TEST_F(GridInput, OnlyAltByItselfTakesTheKeyboardToTheMenu) {
  // Modifiers are those held just before the event: Alt goes down with None and comes up with Alt
  // still set.
  constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
  constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
  const Qt::KeyboardModifiers AltShift = Qt::AltModifier | Qt::ShiftModifier;
  const struct {
    const char* Name;
    std::vector<TKeyEvent> Keys;
    bool ToTheMenu;
  } Cases[] = {
      {"Alt", {{true, Qt::Key_Alt, None, ""}, {false, Qt::Key_Alt, Alt, ""}}, true},
      {"Alt+Shift, Shift let go first",
       {{true, Qt::Key_Alt, None, ""}, {true, Qt::Key_Shift, Alt, ""}, {false, Qt::Key_Shift, AltShift, ""},
        {false, Qt::Key_Alt, Alt, ""}},
       false},
      {"Alt+Shift, Alt let go first",
       {{true, Qt::Key_Alt, None, ""}, {true, Qt::Key_Shift, Alt, ""}, {false, Qt::Key_Alt, AltShift, ""},
        {false, Qt::Key_Shift, Qt::ShiftModifier, ""}},
       false},
      {"Alt+F, F let go first",
       {{true, Qt::Key_Alt, None, ""}, {true, Qt::Key_F, Alt, "f"}, {false, Qt::Key_F, Alt, "f"},
        {false, Qt::Key_Alt, Alt, ""}},
       false},
      {"Alt+F, Alt let go first",
       {{true, Qt::Key_Alt, None, ""}, {true, Qt::Key_F, Alt, "f"}, {false, Qt::Key_Alt, Alt, ""},
        {false, Qt::Key_F, None, "f"}},
       false},
  };
  Open(1);
  for (const auto& Case : Cases) {
    // Events enter at the window, not at the grid, so that focus and menu handling take part as
    // they do for real keys.
    for (const TKeyEvent& Key : Case.Keys)
      QTest::simulateEvent(Form->windowHandle(), Key.Press, Key.Key, Key.Modifiers, Key.Text, false);
    EXPECT_EQ(MainMenu1->hasFocus(), Case.ToTheMenu) << Case.Name;
    EXPECT_EQ(Grid->hasFocus(), !Case.ToTheMenu) << Case.Name;
    // The letter x is a probe: it reaches LastKey only if the grid has the keyboard.
    drill::LastKey = NoKeyYet;
    QTest::keyClick(Form->windowHandle(), 'x');
    EXPECT_EQ(drill::LastKey, Case.ToTheMenu ? NoKeyYet : 'x') << Case.Name;
    // Esc leaves the menu, because each case must start with the focus on the grid; the assertion
    // stops the loop if it does not.
    if (Case.ToTheMenu) QTest::keyClick(Form->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(Grid->hasFocus()) << Case.Name;
  }
}

TEST_F(GridInput, ShowingTheWindowAgainDoesNotRestartTheRun) {
  Open(1);
  const QString Statement = Label2->text();
  // Each of these calls changes the window's visibility or state, yet the run and the clock
  // seeding must happen once, at the first showing.
  Form->showMinimized();
  Form->hide();
  Form->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(drill::TasksStarted, 1);
  EXPECT_EQ(Label2->text(), Statement);
  EXPECT_EQ(TestDraws().ClockSeedings, 1);
}

}  // namespace
