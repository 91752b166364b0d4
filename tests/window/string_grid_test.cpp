// SPDX-License-Identifier: MIT
#include "string_grid.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "fonts.h"

namespace {

// The cell background. InkIn takes any pixel of another colour as drawn, so the grid must be
// painted in exactly this one.
const QColor Teal(0, 128, 128);

// Counts the keys that the grid lets through to its parent, where a scroll area would act on them.
class KeyCountingParent final : public QWidget {
 public:
  int Keys = 0;

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    // QTest sends a modifier as a key press of its own, so Ctrl+Home would otherwise count here
    // even if the grid handled Home.
    const int K = Event->key();
    if (K != Qt::Key_Control && K != Qt::Key_Shift && K != Qt::Key_Alt && K != Qt::Key_Meta) ++Keys;
  }
};

// A grid of 40 by 20 cells, 20 by 24 pixels each, in an active window with the focus on the grid.
// Its two callbacks write to Selections and Keys, and the tests compare those with what they sent.
// Parent owns the grid, so nothing here deletes it.
class StringGrid : public ::testing::Test {
 protected:
  StringGrid() {
    // Comes before the font is created and set, so that its family name can be resolved through
    // the substitutes.
    InstallFontSubstitutes();
    Parent.resize(600, 450);
    Grid = new TStringGrid(40, 20, 20, 24, &Parent);
    Grid->setGeometry(8, 8, 550, 400);
    QFont Font("Times New Roman Cyr");
    Font.setPixelSize(21);
    Grid->setFont(Font);
    Grid->SetCellColor(Teal, Qt::white);
    // The attempt is recorded before the answer is given, so refused selections appear in
    // Selections too.
    Grid->OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
      Selections.emplace_back(ACol, ARow);
      CanSelect = AllowSelection;
    };
    // Stored as int so that failures print numbers and codes above 127 compare without sign
    // trouble.
    Grid->OnKeyPress = [this](std::uint8_t Key) { Keys.push_back(Key); };
    Parent.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Parent));
    Grid->setFocus();
  }

  void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) { QTest::keyClick(Grid, K, Modifiers); }

  // Sends text with no usable key code and with no release. T may hold several characters, as an
  // input method can deliver.
  void Text(const QString& T) {
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, T);
    QApplication::sendEvent(Grid, &Press);
  }

  // The bounding box of the pixels of the grid's picture inside Area that text has touched.
  QRect InkIn(const QRect& Area) const {
    const QImage Image = Grid->grab().toImage();
    // Starts as a null rectangle, and uniting with one gives the other operand, so the result is
    // null when nothing was drawn in Area.
    QRect Ink;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
      for (int X = Area.left(); X <= Area.right(); ++X)
        if (Image.pixelColor(X, Y) != Teal) Ink |= QRect(X, Y, 1, 1);
    return Ink;
  }

  KeyCountingParent Parent;
  TStringGrid* Grid;
  std::vector<std::pair<int, int>> Selections;
  std::vector<int> Keys;
  bool AllowSelection = true;
};

TEST_F(StringGrid, ShowsAbout27By16OfIts40By20Cells) {
  // The border takes one pixel on each side: 548 / 20 gives 27 whole columns and 398 / 24 gives 16
  // whole rows, with part of another showing in both directions.
  EXPECT_EQ(Grid->VisibleColCount(), 27);
  EXPECT_EQ(Grid->VisibleRowCount(), 16);
  EXPECT_EQ(Grid->CellRect(0, 0), QRect(1, 1, 20, 24));
  EXPECT_EQ(Grid->CellRect(1, 1), QRect(21, 25, 20, 24));  // no lines between cells
  Grid->SetCell(39, 19, "x");
  EXPECT_EQ(Grid->Cell(39, 19), "x");
  Grid->SetCell(40, 0, "x");  // outside the grid: ignored
  Grid->SetCell(-1, 0, "x");
  EXPECT_EQ(Grid->Cell(40, 0), "");
}

TEST_F(StringGrid, DrawsTextTwoPixelsInFromTheCellsCorner) {
  // Without the focus the mark on cell 0,0 becomes a highlight, which lies outside the area
  // measured below.
  Grid->clearFocus();
  Grid->SetCell(3, 2, "W");
  const QRect Cell = Grid->CellRect(3, 2);
  // One cell more on each side, so text drawn outside its cell would be found as well.
  const QRect Ink = InkIn(Cell.adjusted(-20, -24, 20, 24));
  // The text starts 2 pixels below the cell's top and its baseline lies one ascent further down.
  // The last inked row is the one above the baseline, give or take one pixel for the font's
  // rendering.
  const int Baseline = Cell.top() + 2 + QFontMetrics(Grid->font()).ascent();
  EXPECT_EQ(Ink.left(), Cell.left() + 2);
  EXPECT_NEAR(Ink.bottom(), Baseline - 1, 1);  // W stands on the baseline
}

TEST_F(StringGrid, AWrittenCellIsShownWithoutAnyOtherRepaint) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));
  QApplication::processEvents();
  // The picture is of the parent window, so the cell is shifted by the grid's position: 61,49 in
  // the grid is 69,57 in the window.
  const QRect Cell = Grid->CellRect(3, 2).translated(Grid->pos());
  // What is on the screen, not a fresh rendering of the widget.
  auto Screen = [&] { return Parent.screen()->grabWindow(Parent.winId()).toImage().copy(Cell); };
  // Must be taken before the write, or there would be nothing to compare with.
  const QImage Before = Screen();
  Grid->SetCell(3, 2, "W");
  EXPECT_TRUE(QTest::qWaitFor([&] { return Screen() != Before; }, 2000));
}

// A write repaints only its own cell; what is on the screen must still be what a whole repaint draws, the focus mark
// on the current cell included.
TEST_F(StringGrid, RepaintingOnlyWrittenCellsLeavesTheScreenAsAWholeRepaintDrawsIt) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));
  const QRect Area = Grid->geometry();
  auto OnScreen = [&] {
    return Parent.screen()->grabWindow(Parent.winId()).toImage().copy(Area).convertToFormat(QImage::Format_RGB32);
  };
  // Both pictures are brought to one format, so that only their colours decide whether they are
  // equal.
  auto Whole = [&] { return Grid->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  // Covers the current cell with its focus mark, the last whole column and row (26, 15),
  // neighbours with descenders, and cells written twice, once to empty them.
  const struct {
    int Col, Row;
    const char* Text;
  } Writes[] = {{0, 0, "p"}, {1, 0, "r"}, {26, 15, "W"}, {5, 7, "y"}, {6, 7, "j"}, {26, 15, ""}, {0, 0, "_"}};
  for (const auto& Write : Writes) {
    Grid->SetCell(Write.Col, Write.Row, Write.Text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen() == Whole(); }, 2000))
        << "after writing \"" << Write.Text << "\" at " << Write.Col << ", " << Write.Row;
  }
}

TEST_F(StringGrid, ClipsTextToItsCell) {
  Grid->clearFocus();
  Grid->SetCell(3, 2, "WWWW");
  Grid->SetCell(4, 3, "yjW");
  const QRect Cell = Grid->CellRect(3, 2);
  // Measures the cells to the left, above and two to the right; equal boxes mean no ink left the
  // cell. Row 3 is kept out because it holds the other text.
  EXPECT_EQ(InkIn(Cell.adjusted(-20, -24, 40, 0)), InkIn(Cell));
  // Shows that the text really reached the edge and was cut there, not that it was too short to
  // overflow.
  EXPECT_EQ(InkIn(Cell).right(), Cell.right());
  const QRect Lower = Grid->CellRect(4, 3);  // descenders reach past the cell's bottom
  EXPECT_EQ(InkIn(Lower.adjusted(0, 0, 20, 24)), InkIn(Lower));
  EXPECT_EQ(InkIn(Lower).bottom(), Lower.bottom());
}

TEST_F(StringGrid, MarksTheCurrentCellWithAFocusMarkOrAHighlight) {
  Key(Qt::Key_Right);
  const QRect Cell = Grid->CellRect(1, 0);
  QImage Image = Grid->grab().toImage();
  int Marked = 0;
  // Counts the marked pixels along the top edge. Of 20, a dotted line marks about half, so at
  // least 9 and fewer than 20 are expected.
  for (int X = Cell.left(); X <= Cell.right(); ++X) Marked += Image.pixelColor(X, Cell.top()) != Teal;
  EXPECT_GE(Marked, Cell.width() / 2 - 1);
  EXPECT_LT(Marked, Cell.width());  // dotted
  // The cell left behind must have lost its mark.
  EXPECT_EQ(Image.pixelColor(Grid->CellRect(0, 0).topLeft()), Teal);

  Grid->clearFocus();
  Image = Grid->grab().toImage();
  // The cell is empty, so its centre shows the highlight itself with no text over it.
  EXPECT_EQ(Image.pixelColor(Cell.center()), Grid->palette().color(QPalette::Highlight));
}

// A key and the cell it must lead to from cell 5,5.
struct MoveCase {
  const char* Name;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  int Col, Row;
};

void PrintTo(const MoveCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Takes the parameter interface alone, because TestWithParam would bring in a second
// ::testing::Test beside the one in StringGrid.
class MoveKeys : public StringGrid, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveKeys, MoveTheCurrentCellAndReportItWithoutAnyCharacter) {
  const MoveCase& Case = GetParam();
  Grid->setFocus();
  for (int I = 0; I < 5; ++I) {
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
  }
  // Drops the ten moves that led to 5,5, so only the tested key is left to report.
  Selections.clear();
  Key(Case.Key, Case.Modifiers);
  EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), std::make_pair(Case.Col, Case.Row));
  // Exactly one report, with the final cell, even where Ctrl+End changes both column and row.
  EXPECT_EQ(Selections, (std::vector<std::pair<int, int>>{{Case.Col, Case.Row}}));
  EXPECT_TRUE(Keys.empty());
  // The grid must use up the key; a scroll area around it would otherwise scroll as well.
  EXPECT_EQ(Parent.Keys, 0);
}

// Home and End stay in the row unless Ctrl is held. With 16 rows visible, a page from row 5 runs
// past the edge both ways, so the expected rows are the limits 19 and 0.
INSTANTIATE_TEST_SUITE_P(
    FromCell5x5, MoveKeys,
    ::testing::Values(MoveCase{"Left", Qt::Key_Left, Qt::NoModifier, 4, 5},
                      MoveCase{"Right", Qt::Key_Right, Qt::NoModifier, 6, 5},
                      MoveCase{"Up", Qt::Key_Up, Qt::NoModifier, 5, 4},
                      MoveCase{"Down", Qt::Key_Down, Qt::NoModifier, 5, 6},
                      MoveCase{"Home", Qt::Key_Home, Qt::NoModifier, 0, 5},
                      MoveCase{"End", Qt::Key_End, Qt::NoModifier, 39, 5},
                      MoveCase{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, 0, 0},
                      MoveCase{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, 39, 19},
                      MoveCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, 5, 19},
                      MoveCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier, 5, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& Info) { return std::string(Info.param.Name); });

// The current cell starts at 0,0. The key leads nowhere, so no selection is reported, yet it must
// not reach the parent.
TEST_F(StringGrid, AtTheEdgeAnArrowDoesNothingAndGoesNoFurther) {
  Key(Qt::Key_Up);
  Key(Qt::Key_Left);
  EXPECT_TRUE(Selections.empty());
  EXPECT_EQ(Parent.Keys, 0);
}

TEST_F(StringGrid, TypedCharactersArriveAsWindows1251CodesAndEditNothing) {
  Text("p");
  Text("Ж");
  Text("№");
  Text("\u00A0");
  Key(Qt::Key_Escape);
  Text("ab");
  // Two characters in one event arrive as two calls, and Esc arrives as 27 although it is not
  // text.
  EXPECT_EQ(Keys, (std::vector<int>{'p', 0xC6, 0xB9, 0xA0, 27, 'a', 'b'}));
  EXPECT_EQ(Grid->Cell(0, 0), "");
  EXPECT_TRUE(Selections.empty());  // no jumping to a cell that starts with the letter
}

// Alt or Meta with a letter is a command; AltGr types, whether it comes as the group switch of the X server or, over
// a remote desktop and on some Windows-style layouts, as Ctrl+Alt.
TEST_F(StringGrid, ModifiedKeysTypeOnlyWhereAltGrMadeThem) {
  const struct {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
    std::vector<int> Typed;
  } Cases[] = {
      {"Alt+P", Qt::Key_P, Qt::AltModifier, "p", {}},
      {"Meta+P", Qt::Key_P, Qt::MetaModifier, "p", {}},
      {"AltGr+Q as a group switch", Qt::Key_At, Qt::GroupSwitchModifier, "@", {'@'}},
      {"AltGr+Q as Ctrl+Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", {'@'}},
  };
  for (const auto& Case : Cases) {
    Keys.clear();
    // Built by hand because each case needs its own mix of key, modifiers and text.
    QKeyEvent Press(QEvent::KeyPress, Case.Key, Case.Modifiers, Case.Text);
    QApplication::sendEvent(Grid, &Press);
    EXPECT_EQ(Keys, Case.Typed) << Case.Name;
  }
  EXPECT_TRUE(Selections.empty());
}

TEST_F(StringGrid, CharactersTheCodePageLacksAreDropped) {
  // A Chinese character, an emoji of two UTF-16 units, an accented Latin letter and half of a
  // surrogate pair: none has a code in Windows-1251.
  for (const QString& Foreign : {QString("中"), QString("😀"), QString("é"), QString(QChar(0xD800))}) Text(Foreign);
  // Dropping goes by character and not by event: the letters around the foreign one still arrive.
  Text("x中y");
  EXPECT_EQ(Keys, (std::vector<int>{'x', 'y'}));
}

TEST_F(StringGrid, ClicksSelectTheCellUnderThePointer) {
  QTest::mouseClick(Grid, Qt::LeftButton, Qt::NoModifier, Grid->CellRect(5, 4).center());
  EXPECT_EQ(Selections, (std::vector<std::pair<int, int>>{{5, 4}}));
  EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), std::make_pair(5, 4));
  // Neither the right button nor a click on the border, at x = 0 where cells start at 1, may
  // select, so the count stays at one.
  QTest::mouseClick(Grid, Qt::RightButton, Qt::NoModifier, Grid->CellRect(7, 7).center());
  QTest::mouseClick(Grid, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));  // the border
  EXPECT_EQ(Selections.size(), 1u);
  EXPECT_TRUE(Keys.empty());
}

TEST_F(StringGrid, ARefusedSelectionLeavesTheCurrentCell) {
  AllowSelection = false;
  Key(Qt::Key_Right);
  // The callback was asked once, and its refusal kept the column at 0.
  EXPECT_EQ(Selections.size(), 1u);
  EXPECT_EQ(Grid->Col(), 0);
}

TEST_F(StringGrid, ScrollsByWholeCellsToKeepTheCurrentCellInView) {
  Key(Qt::Key_End, Qt::ControlModifier);
  // The last cell sits in the last whole column and row: 40 - 27 = 13 and 20 - 16 = 4.
  EXPECT_EQ(Grid->LeftCol(), 13);
  EXPECT_EQ(Grid->TopRow(), 4);
  EXPECT_TRUE(Grid->rect().contains(Grid->CellRect(39, 19)));
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Grid->LeftCol(), 0);
  EXPECT_EQ(Grid->TopRow(), 0);
  Key(Qt::Key_End, Qt::ControlModifier);
  // CellRect already takes the scrolling into account, so the click lands on the cell as it is now
  // shown.
  QTest::mouseClick(Grid, Qt::LeftButton, Qt::NoModifier, Grid->CellRect(20, 10).center());
  EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), std::make_pair(20, 10));  // counted from the scrolled corner
  Key(Qt::Key_Home, Qt::ControlModifier);
  // Column 27 shows only in part; clicking it brings it fully in.
  QTest::mouseClick(Grid, Qt::LeftButton, Qt::NoModifier, Grid->CellRect(27, 0).topLeft() + QPoint(3, 3));
  EXPECT_EQ(Grid->Col(), 27);
  EXPECT_EQ(Grid->LeftCol(), 1);
}

// Deltas are in Qt's wheel units, where 120 is one notch and a negative value turns towards the
// user.
struct WheelCase {
  const char* Name;
  std::vector<int> Deltas;  // one wheel event each, starting from row 5
  int Row;
};

void PrintTo(const WheelCase& Case, std::ostream* Out) { *Out << Case.Name; }

class Wheel : public StringGrid, public ::testing::WithParamInterface<WheelCase> {};

// Starts from row 5 so that there is room both ways, and checks that the column stays.
TEST_P(Wheel, MovesTheCurrentRowANotchARow) {
  for (int I = 0; I < 5; ++I) Key(Qt::Key_Down);
  const QPoint At = Grid->CellRect(0, 5).center();
  for (int Delta : GetParam().Deltas) {
    // The pixel delta is left empty and only the vertical angle is given, as an ordinary mouse
    // wheel reports it.
    QWheelEvent Event(At, Grid->mapToGlobal(At), {}, {0, Delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(Grid, &Event);
  }
  EXPECT_EQ(Grid->Row(), GetParam().Row);
  EXPECT_EQ(Grid->Col(), 0);
}

// Two halves add up to one row, while a single half moves nothing yet. Thirty notches down stop at
// row 19. The two INT_MAX or INT_MIN deltas together exceed the range of int, and the row must
// still end at 0 or 19.
INSTANTIATE_TEST_SUITE_P(
    Notches, Wheel,
    ::testing::Values(WheelCase{"Down", {-120}, 6}, WheelCase{"Up", {120}, 4}, WheelCase{"TwoHalvesDown", {-60, -60}, 6},
                      WheelCase{"HalfIsNothingYet", {60}, 5}, WheelCase{"FarDown", {-120 * 30}, 19},
                      WheelCase{"HugeUp", {INT_MAX, INT_MAX}, 0}, WheelCase{"HugeDown", {INT_MIN, INT_MIN}, 19}),
    [](const ::testing::TestParamInfo<WheelCase>& Info) { return std::string(Info.param.Name); });

// Tries a move, a letter, Esc and a click: neither callback may be called while the grid is
// disabled.
TEST_F(StringGrid, DisabledItTakesNoKeyAndNoClick) {
  Grid->setEnabled(false);
  Key(Qt::Key_Right);
  Key(Qt::Key_A);
  Key(Qt::Key_Escape);
  QTest::mouseClick(Grid, Qt::LeftButton, Qt::NoModifier, Grid->CellRect(5, 4).center());
  EXPECT_TRUE(Selections.empty());
  EXPECT_TRUE(Keys.empty());
}

}  // namespace
