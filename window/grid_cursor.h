// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// The current cell of a character grid and the part of the grid in view: how keys, clicks and the wheel move it,
// and how the view follows it. Toolkit-free, so that every front end's grid moves alike.
namespace drill::grid {

struct TCell {
  int Col, Row;
  bool operator==(const TCell& Other) const { return Col == Other.Col && Row == Other.Row; }
  bool operator!=(const TCell& Other) const { return !(*this == Other); }
};

enum class TMove { Left, Right, Up, Down, PageUp, PageDown, Home, End, FirstCell, LastCell };

class TGridCursor {
 public:
  TGridCursor(int ColCount, int RowCount, int ColWidth, int RowHeight);

  TCell Current() const { return CurrentCell; }
  int LeftCol() const { return FirstVisibleCol; }
  int TopRow() const { return FirstVisibleRow; }
  // Whole cells that fit in the view; at least one.
  int VisibleColCount() const;
  int VisibleRowCount() const;
  // The last cells drawn, a partly shown one included.
  int LastShownCol() const;
  int LastShownRow() const;

  // The size of the area inside the border; the view then scrolls to keep the current cell in it.
  void SetViewSize(int Width, int Height);
  // Cells of another size, as on a screen of another resolution; the view then scrolls as after SetViewSize.
  void SetCellSize(int ColWidth, int RowHeight);
  // Left and top of a cell in the view, at the present scroll position.
  int CellLeft(int ACol) const { return (ACol - FirstVisibleCol) * ColWidth; }
  int CellTop(int ARow) const { return (ARow - FirstVisibleRow) * RowHeight; }
  // The cell under a point of the view, if there is one.
  std::optional<TCell> CellAt(int X, int Y) const;

  TCell Clamped(int ACol, int ARow) const;
  // Where a key would move the current cell.
  TCell Target(TMove Move) const;
  // Makes the cell current and scrolls it into view.
  void SetCurrent(TCell Cell);
  // Adds a wheel turn (120 a notch, positive away from the user) and returns the rows to move down, negative for
  // up. Bounded, so that no delta a device reports can overflow or spin: more than the grid's height is no use.
  int TakeWheel(int Delta);

 private:
  void ScrollInView();

  const int ColCount;
  const int RowCount;
  int ColWidth;
  int RowHeight;
  int ViewWidth = 0;
  int ViewHeight = 0;
  TCell CurrentCell{0, 0};
  int FirstVisibleCol = 0;
  int FirstVisibleRow = 0;
  int WheelRemainder = 0;
};

}  // namespace drill::grid
