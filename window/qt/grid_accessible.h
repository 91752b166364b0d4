// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

class TStringGrid;

// The grid as a screen reader sees it: a table of 40 × 20 cells, each named by its character (a space by a word),
// with the current cell as the focused child and the one selected cell. Hidden or disabled, the grid and its cells
// take no focus.
class TStringGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TStringGridAccessible(TStringGrid* Grid);
  ~TStringGridAccessible() override;

  void* interface_cast(QAccessible::InterfaceType Type) override;
  int childCount() const override;
  QAccessibleInterface* child(int Index) const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessible::State state() const override;

  // Drops the cell's interface, so that the cell is a new object to a reader from now on. Readers skip a focus
  // event for the object they are on, and those of AT-SPI (Orca) ignore a table cell's change of name: a cell
  // written by a key is announced as a new focused object, even when its character stayed the same.
  void RenewCell(int Index);

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int Row, int Column) const override;
  int selectedCellCount() const override { return 1; }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int Column) const override;
  QString rowDescription(int Row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // The current cell is the one selection; the student moves it, a screen reader does not.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  TStringGrid* Grid() const;

  // Made when first asked for and kept until the grid goes, as the accessibility cache wants; 0 for not made yet.
  mutable std::vector<QAccessible::Id> CellIds;
};

class TGridCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TGridCellAccessible(TStringGrid* Grid, int ACol, int ARow);

  bool isValid() const override { return !Grid.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // The name is the cell's character; the description its row and column.
  QString text(QAccessible::Text Text) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType Type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return Col; }
  int rowIndex() const override { return Row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<TStringGrid> Grid;
  const int Col;
  const int Row;
};
