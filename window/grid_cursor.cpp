// SPDX-License-Identifier: MIT
#include "grid_cursor.h"

#include <algorithm>

namespace drill::grid {
namespace {
// Tracks the current cell of a grid and the first column and row in view. Target only works out
// where a move leads; SetCurrent carries it out. SetCurrent, SetViewSize and SetCellSize all
// finish with ScrollInView, which brings the cell back into view. TakeWheel changes nothing but
// its own remainder and leaves the move to the caller.
constexpr int WheelStep = 120;  // one notch of an ordinary mouse wheel
}  // namespace

TGridCursor::TGridCursor(int ColCount, int RowCount, int ColWidth, int RowHeight)
    : ColCount(ColCount), RowCount(RowCount), ColWidth(ColWidth), RowHeight(RowHeight) {}

int TGridCursor::VisibleColCount() const { return std::max(1, ViewWidth / ColWidth); }

int TGridCursor::VisibleRowCount() const { return std::max(1, ViewHeight / RowHeight); }

int TGridCursor::LastShownCol() const { return std::min(ColCount - 1, FirstVisibleCol + ViewWidth / ColWidth); }

int TGridCursor::LastShownRow() const { return std::min(RowCount - 1, FirstVisibleRow + ViewHeight / RowHeight); }

void TGridCursor::SetViewSize(int Width, int Height) {
  ViewWidth = std::max(0, Width);
  ViewHeight = std::max(0, Height);
  ScrollInView();
}

void TGridCursor::SetCellSize(int NewColWidth, int NewRowHeight) {
  // Both sizes are divisors in the view calculations, so they must not reach 0.
  ColWidth = std::max(1, NewColWidth);
  RowHeight = std::max(1, NewRowHeight);
  ScrollInView();
}

std::optional<TCell> TGridCursor::CellAt(int X, int Y) const {
  // Negative points are refused before dividing: -5 / 20 is 0 and would hit the first column.
  if (X < 0 || Y < 0 || X >= ViewWidth || Y >= ViewHeight) return std::nullopt;
  const TCell Cell{FirstVisibleCol + X / ColWidth, FirstVisibleRow + Y / RowHeight};
  if (Cell.Col >= ColCount || Cell.Row >= RowCount) return std::nullopt;
  return Cell;
}

TCell TGridCursor::Clamped(int ACol, int ARow) const {
  // Needs at least one column and one row, since std::clamp is undefined when the upper bound is
  // below the lower.
  return {std::clamp(ACol, 0, ColCount - 1), std::clamp(ARow, 0, RowCount - 1)};
}

TCell TGridCursor::Target(TMove Move) const {
  const auto [Col, Row] = CurrentCell;
  switch (Move) {
    case TMove::Left: return Clamped(Col - 1, Row);
    case TMove::Right: return Clamped(Col + 1, Row);
    case TMove::Up: return Clamped(Col, Row - 1);
    case TMove::Down: return Clamped(Col, Row + 1);
    case TMove::PageUp: return Clamped(Col, Row - VisibleRowCount());
    case TMove::PageDown: return Clamped(Col, Row + VisibleRowCount());
    case TMove::Home: return Clamped(0, Row);
    case TMove::End: return Clamped(ColCount - 1, Row);
    case TMove::FirstCell: return Clamped(0, 0);
    case TMove::LastCell: return Clamped(ColCount - 1, RowCount - 1);
  }
  return CurrentCell;
}

void TGridCursor::SetCurrent(TCell Cell) {
  CurrentCell = Clamped(Cell.Col, Cell.Row);
  ScrollInView();
}

int TGridCursor::TakeWheel(int Delta) {
  const int Most = WheelStep * RowCount;
  // Delta is bounded before the addition, so the sum cannot overflow.
  WheelRemainder = std::clamp(WheelRemainder + std::clamp(Delta, -Most, Most), -Most, Most);
  const int Notches = WheelRemainder / WheelStep;
  // Part of a notch waits for the next turn: 80 returns 0, another 80 makes 160, returns -1 and
  // leaves 40.
  WheelRemainder -= Notches * WheelStep;
  return -Notches;
}

void TGridCursor::ScrollInView() {
  const int Cols = VisibleColCount();
  const int Rows = VisibleRowCount();
  if (CurrentCell.Col < FirstVisibleCol) FirstVisibleCol = CurrentCell.Col;
  // With 10 columns in view from 0, going to column 12 makes 3 the first, so 12 is the last whole
  // one.
  if (CurrentCell.Col >= FirstVisibleCol + Cols) FirstVisibleCol = CurrentCell.Col - Cols + 1;
  if (CurrentCell.Row < FirstVisibleRow) FirstVisibleRow = CurrentCell.Row;
  if (CurrentCell.Row >= FirstVisibleRow + Rows) FirstVisibleRow = CurrentCell.Row - Rows + 1;
  // Leaves no empty space past the last column when the view grows; a grid that fits whole starts
  // at 0.
  FirstVisibleCol = std::clamp(FirstVisibleCol, 0, std::max(0, ColCount - Cols));
  FirstVisibleRow = std::clamp(FirstVisibleRow, 0, std::max(0, RowCount - Rows));
}

}  // namespace drill::grid
