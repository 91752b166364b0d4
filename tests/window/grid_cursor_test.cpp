// SPDX-License-Identifier: MIT
#include "grid_cursor.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace drill::grid {
// Checks the arithmetic that turns a current cell, a view size and a cell size into a scroll
// position, key targets, hit tests and wheel rows. The cursor is used without a window, so pixels
// and wheel deltas are plain numbers here. Many checks build on the scroll position left by
// earlier calls, so the order within a test matters. This printer stands in TCell's own namespace
// because GoogleTest finds it by argument-dependent lookup.
void PrintTo(const TCell& Cell, std::ostream* Out) { *Out << "(" << Cell.Col << ", " << Cell.Row << ")"; }
}  // namespace drill::grid

namespace {

using drill::grid::TCell;
using drill::grid::TGridCursor;
using drill::grid::TMove;

TCell Cell(int ACol, int ARow) { return {ACol, ARow}; }
TCell TopLeft(const TGridCursor& Cursor) { return {Cursor.LeftCol(), Cursor.TopRow()}; }

// The drill's grid: 40 x 20 cells of 20 x 24 pixels inside a 548 x 398 view, so 27 x 16 whole cells in view.
TGridCursor DrillGrid() {
  TGridCursor Cursor(40, 20, 20, 24);
  Cursor.SetViewSize(548, 398);
  return Cursor;
}

TEST(GridCursorTest, TheViewFollowsTheCurrentCellByWholeCells) {
  TGridCursor Cursor = DrillGrid();
  EXPECT_EQ(Cursor.VisibleColCount(), 27);
  EXPECT_EQ(Cursor.VisibleRowCount(), 16);
  Cursor.SetCurrent({26, 15});
  EXPECT_EQ(TopLeft(Cursor), Cell(0, 0)) << "the cell was in view already";
  Cursor.SetCurrent({39, 19});
  // The view scrolls just far enough to make the cell the last whole one: 39 - 27 + 1 = 13 and 19
  // - 16 + 1 = 4.
  EXPECT_EQ(TopLeft(Cursor), Cell(13, 4));
  EXPECT_EQ(Cursor.LastShownCol(), 39);
  Cursor.SetCurrent({20, 10});
  EXPECT_EQ(TopLeft(Cursor), Cell(13, 4)) << "the cell was in view already";
  Cursor.SetCurrent({0, 0});
  EXPECT_EQ(TopLeft(Cursor), Cell(0, 0));
}

TEST(GridCursorTest, AViewSmallerThanACellStillShowsTheCurrentOne) {
  TGridCursor Cursor(40, 20, 20, 24);
  // Not one whole cell fits, yet the view must start at the current cell rather than beyond it.
  Cursor.SetViewSize(5, 0);
  Cursor.SetCurrent({17, 9});
  EXPECT_EQ(TopLeft(Cursor), Cell(17, 9));
}

TEST(GridCursorTest, KeysMoveWithinTheGrid) {
  struct TCase {
    TCell From;
    TMove Move;
    TCell To;
  };
  // A page is the 16 whole rows in view, and targets stop at the edges: from row 10 down would be
  // 26 and becomes 19, from row 19 up gives 3.
  const TCase Cases[] = {
      {{0, 0}, TMove::Left, {0, 0}},       {{0, 0}, TMove::Up, {0, 0}},
      {{0, 0}, TMove::Right, {1, 0}},      {{0, 0}, TMove::Down, {0, 1}},
      {{0, 0}, TMove::PageDown, {0, 16}},  {{5, 10}, TMove::PageDown, {5, 19}},
      {{5, 10}, TMove::PageUp, {5, 0}},    {{39, 19}, TMove::PageUp, {39, 3}},
      {{39, 19}, TMove::Right, {39, 19}},  {{39, 19}, TMove::Down, {39, 19}},
      {{7, 4}, TMove::Home, {0, 4}},       {{7, 4}, TMove::End, {39, 4}},
      {{7, 4}, TMove::FirstCell, {0, 0}},  {{7, 4}, TMove::LastCell, {39, 19}},
  };
  for (const TCase& Case : Cases) {
    TGridCursor Cursor = DrillGrid();
    Cursor.SetCurrent(Case.From);
    EXPECT_EQ(Cursor.Target(Case.Move), Case.To)
        << "move " << static_cast<int>(Case.Move) << " from " << Case.From.Col << ", " << Case.From.Row;
  }
}

TEST(GridCursorTest, APointFindsTheCellUnderItAtThePresentScrollPosition) {
  TGridCursor Cursor = DrillGrid();
  EXPECT_EQ(Cursor.CellAt(0, 0), Cell(0, 0));
  EXPECT_EQ(Cursor.CellAt(19, 23), Cell(0, 0));
  EXPECT_EQ(Cursor.CellAt(20, 24), Cell(1, 1));
  // 547 / 20 = 27 and 397 / 24 = 16, one past the last whole column and row.
  EXPECT_EQ(Cursor.CellAt(547, 397), Cell(27, 16)) << "a partly shown cell can be clicked";
  EXPECT_EQ(Cursor.CellAt(548, 0), std::nullopt);
  EXPECT_EQ(Cursor.CellAt(-1, 5), std::nullopt);
  Cursor.SetCurrent({39, 19});
  EXPECT_EQ(Cursor.CellAt(0, 0), Cell(13, 4));
  // The same x now means column 13 + 27 = 40, and the last is 39.
  EXPECT_EQ(Cursor.CellAt(547, 100), std::nullopt) << "past the last column";
  EXPECT_EQ(Cursor.CellLeft(13), 0);
  EXPECT_EQ(Cursor.CellTop(19), 15 * 24);
}

TEST(GridCursorTest, LargerCellsKeepTheCurrentCellInViewAndAreHitAsLarge) {
  TGridCursor Cursor = DrillGrid();
  Cursor.SetCurrent({26, 15});
  Cursor.SetCellSize(30, 36);
  EXPECT_EQ(Cursor.VisibleColCount(), 18);
  EXPECT_EQ(Cursor.VisibleRowCount(), 11);
  EXPECT_EQ(Cursor.Current(), Cell(26, 15));
  // 548 / 30 gives 18 columns and 398 / 36 gives 11 rows, so the origin moves to 26 - 18 + 1 = 9
  // and 15 - 11 + 1 = 5.
  EXPECT_EQ(TopLeft(Cursor), Cell(9, 5));
  EXPECT_EQ(Cursor.CellAt(29, 35), Cell(9, 5));
  EXPECT_EQ(Cursor.CellAt(30, 36), Cell(10, 6));
  EXPECT_EQ(Cursor.CellLeft(26), 17 * 30);
  Cursor.SetCellSize(0, -5);
  EXPECT_EQ(TopLeft(Cursor), Cell(0, 0)) << "a cell is at least a pixel, so the whole grid is in view";
  EXPECT_EQ(Cursor.CellAt(39, 19), Cell(39, 19));
}

TEST(GridCursorTest, TheWheelMovesARowANotchAndKeepsWhatIsLeftOver) {
  TGridCursor Cursor = DrillGrid();
  EXPECT_EQ(Cursor.TakeWheel(120), -1);
  EXPECT_EQ(Cursor.TakeWheel(-240), 2);
  // Half a notch yields no row but is kept, so the next 60 completes one. Likewise -119 and 119
  // cancel out.
  EXPECT_EQ(Cursor.TakeWheel(60), 0);
  EXPECT_EQ(Cursor.TakeWheel(60), -1);
  EXPECT_EQ(Cursor.TakeWheel(-119), 0);
  EXPECT_EQ(Cursor.TakeWheel(119), 0);
}

TEST(GridCursorTest, AnyWheelDeltaIsBoundedByTheGridsHeight) {
  TGridCursor Cursor = DrillGrid();
  EXPECT_EQ(Cursor.TakeWheel(INT_MAX), -20);
  EXPECT_EQ(Cursor.TakeWheel(INT_MIN), 20);
  // Repeated on purpose: a negative remainder added to INT_MIN would leave the range of int.
  EXPECT_EQ(Cursor.TakeWheel(INT_MIN), 20);
  EXPECT_EQ(Cursor.TakeWheel(0), 0);
}

}  // namespace
