// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "grid_cursor.h"

// A grid of text cells that the program writes and the student only points at. It never edits a cell: a typed
// character is reported through OnKeyPress as its Windows-1251 code (Esc as 27), and a character the code page
// lacks is dropped. Arrow keys, Home, End, the page keys, the wheel and clicks move the current cell, reporting
// it through OnSelectCell first; the grid scrolls by whole cells to keep the current cell in view. A screen reader
// hears of every changed cell, of the current cell as the focus moves, and of what a key wrote into the current cell
// (see grid_accessible.h).
class TStringGrid final : public QWidget {
  Q_OBJECT

 public:
  TStringGrid(int ColCount, int RowCount, int ColWidth, int RowHeight, QWidget* Parent = nullptr);

  void SetCell(int ACol, int ARow, const QString& Text);
  QString Cell(int ACol, int ARow) const;

  int ColCount() const { return Cols; }
  int RowCount() const { return Rows; }
  // Cells numbered row by row from 0, as the grid's accessible children are.
  int CellIndex(int ACol, int ARow) const { return ARow * Cols + ACol; }

  int Col() const { return Cursor.Current().Col; }
  int Row() const { return Cursor.Current().Row; }
  int LeftCol() const { return Cursor.LeftCol(); }
  int TopRow() const { return Cursor.TopRow(); }
  // Whole cells that fit inside the border.
  int VisibleColCount() const { return Cursor.VisibleColCount(); }
  int VisibleRowCount() const { return Cursor.VisibleRowCount(); }
  // Where the cell is drawn, in the grid's own coordinates, at the present scroll position.
  QRect CellRect(int ACol, int ARow) const;

  void SetCellColor(const QColor& Background, const QColor& Text);

  std::function<void(int ACol, int ARow, bool& CanSelect)> OnSelectCell;
  std::function<void(std::uint8_t Key)> OnKeyPress;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;

 private:
  bool MoveKey(const QKeyEvent& Event);
  void MoveCurrent(drill::grid::TCell Cell);
  // Tells a screen reader about one cell: its character changed, or it became the focused one.
  void NotifyAccessible(QAccessible::Event Type, int ACol, int ARow);
  // Tells a screen reader what the key being handled wrote into the current cell.
  void AnnounceWrittenCell();
  QRect Inside() const;

  const int Cols;
  const int Rows;
  const int ColWidth;
  const int RowHeight;
  drill::grid::TGridCursor Cursor;
  std::vector<QString> Cells;
  QColor Background = Qt::white;
  QColor TextColor = Qt::black;
  // While a typed key is handed to OnKeyPress.
  bool Typing = false;
};
