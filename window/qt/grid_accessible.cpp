// SPDX-License-Identifier: MIT
#include "grid_accessible.h"

#include <QWidget>
#include <QWindow>

#include "form_layout.h"
#include "grid_cell_description.h"
#include "string_grid.h"

namespace {

// Presents the string grid to screen readers as a table whose cells are objects of their own.
// TStringGridAccessible creates a TGridCellAccessible when a cell is first asked for, registers it
// with QAccessible and keeps just its id in CellIds, row after row. Lookups by point, by row and
// column, and by focus go through cellAt to child, where cells are made. A cell stores its column
// and row but no content: text, place and state are read from the grid when asked for.
QString Numbered(const char* Word, int Index) {
  return QString::fromStdString(drill::layout::GridNumbered(Word, Index));
}

}  // namespace

// One slot for each cell, counted once from the grid's size at this moment; 0 marks a cell whose
// interface has not been made.
TStringGridAccessible::TStringGridAccessible(TStringGrid* Grid)
    : QAccessibleWidget(Grid, QAccessible::Table),
      CellIds(static_cast<std::size_t>(Grid->ColCount() * Grid->RowCount()), 0) {}

TStringGridAccessible::~TStringGridAccessible() {
  // QAccessible owns the registered cells, so they would outlive the table if they were not
  // deleted by id here.
  for (QAccessible::Id Id : CellIds)
    if (Id) QAccessible::deleteAccessibleInterface(Id);
}

TStringGrid* TStringGridAccessible::Grid() const { return static_cast<TStringGrid*>(widget()); }

void* TStringGridAccessible::interface_cast(QAccessible::InterfaceType Type) {
  // The cast must come before the conversion to void*: the table interface is a base of its own,
  // and its address may differ from that of this object.
  if (Type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(Type);
}

int TStringGridAccessible::childCount() const { return static_cast<int>(CellIds.size()); }

QAccessibleInterface* TStringGridAccessible::child(int Index) const {
  if (Index < 0 || Index >= childCount()) return nullptr;
  QAccessible::Id& Id = CellIds[static_cast<std::size_t>(Index)];
  if (!Id) {
    const int Cols = Grid()->ColCount();
    // The id goes into the slot through the reference, so later calls return the same object. With
    // 10 columns, index 23 is column 3 of row 2.
    Id = QAccessible::registerAccessibleInterface(new TGridCellAccessible(Grid(), Index % Cols, Index / Cols));
  }
  return QAccessible::accessibleInterface(Id);
}

int TStringGridAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  const auto* Cell = dynamic_cast<const TGridCellAccessible*>(Child);
  // Without the table check, a cell of another grid would get the index of the cell at the same
  // place in this one.
  if (!Cell || Cell->table() != this) return -1;
  return Grid()->CellIndex(Cell->columnIndex(), Cell->rowIndex());
}

QAccessibleInterface* TStringGridAccessible::childAt(int X, int Y) const {
  const QPoint At = Grid()->mapFromGlobal(QPoint(X, Y));
  // Cells above TopRow or left of LeftCol are scrolled out, so the search starts there.
  for (int ARow = Grid()->TopRow(); ARow < Grid()->RowCount(); ++ARow)
    for (int ACol = Grid()->LeftCol(); ACol < Grid()->ColCount(); ++ACol)
      if (Grid()->CellRect(ACol, ARow).contains(At)) return cellAt(ARow, ACol);
  return nullptr;
}

QAccessibleInterface* TStringGridAccessible::focusChild() const {
  // The keyboard focus belongs to the grid widget; its current cell is reported as the focused
  // child, but not once the grid is hidden or disabled.
  return Grid()->hasFocus() && Grid()->isEnabled() && Grid()->isVisible() ? cellAt(Grid()->Row(), Grid()->Col())
                                                                          : nullptr;
}

QAccessible::State TStringGridAccessible::state() const {
  QAccessible::State State = QAccessibleWidget::state();
  // The toolkit keeps the focus on a widget while it is being hidden and disabled, and says so.
  if (!Grid()->isEnabled() || !Grid()->isVisible()) {
    State.focusable = false;
    State.focused = false;
  }
  return State;
}

void TStringGridAccessible::RenewCell(int Index) {
  if (Index < 0 || Index >= childCount()) return;
  QAccessible::Id& Id = CellIds[static_cast<std::size_t>(Index)];
  if (Id) QAccessible::deleteAccessibleInterface(Id);
  // Clearing the slot makes child build a new interface at the next request; a stale id would no
  // longer lead to one.
  Id = 0;
}

QAccessibleInterface* TStringGridAccessible::cellAt(int Row, int Column) const {
  // The column needs its own check: one past the last column could otherwise yield the index of a
  // cell in the next row.
  if (Column < 0 || Column >= Grid()->ColCount() || Row < 0 || Row >= Grid()->RowCount()) return nullptr;
  return child(Grid()->CellIndex(Column, Row));
}

QList<QAccessibleInterface*> TStringGridAccessible::selectedCells() const {
  // The grid's current cell is its whole selection.
  return {cellAt(Grid()->Row(), Grid()->Col())};
}

QString TStringGridAccessible::columnDescription(int Column) const {
  return Numbered(drill::layout::GridColumnWord, Column);
}

QString TStringGridAccessible::rowDescription(int Row) const { return Numbered(drill::layout::GridRowWord, Row); }

int TStringGridAccessible::columnCount() const { return Grid()->ColCount(); }

int TStringGridAccessible::rowCount() const { return Grid()->RowCount(); }

TGridCellAccessible::TGridCellAccessible(TStringGrid* Grid, int ACol, int ARow) : Grid(Grid), Col(ACol), Row(ARow) {}

QWindow* TGridCellAccessible::window() const {
  return Grid ? Grid->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TGridCellAccessible::parent() const { return QAccessible::queryAccessibleInterface(Grid); }

QString TGridCellAccessible::text(QAccessible::Text Text) const {
  if (!Grid) return {};
  switch (Text) {
    case QAccessible::Name:
      return QString::fromStdString(drill::layout::GridCellName(Grid->Cell(Col, Row).toStdString()));
    case QAccessible::Description:
      return QString::fromStdString(drill::layout::GridCellDescription(Col, Row));
    default: return {};
  }
}

QRect TGridCellAccessible::rect() const {
  if (!Grid) return {};
  const QRect Cell = Grid->CellRect(Col, Row);
  return {Grid->mapToGlobal(Cell.topLeft()), Cell.size()};
}

QAccessible::State TGridCellAccessible::state() const {
  QAccessible::State State;
  if (!Grid) {
    // The grid is gone, so the cell reports itself invalid and asks nothing further of it.
    State.invalid = true;
    return State;
  }
  const bool Usable = Grid->isVisible() && Grid->isEnabled();
  State.focusable = Usable;
  State.selectable = true;
  State.selected = isSelected();
  State.focused = State.selected && Usable && Grid->hasFocus();
  // The outermost pixel on each side is left out, so a cell that reaches only into that edge
  // counts as invisible.
  const QRect Inside = Grid->rect().adjusted(1, 1, -1, -1);
  State.invisible = !Grid->isVisible() || !Inside.intersects(Grid->CellRect(Col, Row));
  State.offscreen = State.invisible;
  State.disabled = !Grid->isEnabled();
  return State;
}

void* TGridCellAccessible::interface_cast(QAccessible::InterfaceType Type) {
  if (Type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

// Compared with the grid's current cell at each call, so the selection follows the grid with
// nothing to update here.
bool TGridCellAccessible::isSelected() const { return Grid && Grid->Col() == Col && Grid->Row() == Row; }
