// SPDX-License-Identifier: MIT
#include "string_grid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <cstdlib>

#include "charset.h"
#include "grid_accessible.h"
#include "qt_text.h"

using drill::grid::TCell;
using drill::grid::TMove;

namespace {
constexpr int BorderWidth = 1;
constexpr int TextInset = 2;
}  // namespace

TStringGrid::TStringGrid(int ColCount, int RowCount, int ColWidth, int RowHeight, QWidget* Parent)
    : QWidget(Parent),
      Cols(ColCount),
      Rows(RowCount),
      ColWidth(ColWidth),
      RowHeight(RowHeight),
      Cursor(ColCount, RowCount, ColWidth, RowHeight),
      Cells(static_cast<std::size_t>(ColCount * RowCount)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStringGrid::SetCell(int ACol, int ARow, const QString& Text) {
  if (ACol < 0 || ACol >= Cols || ARow < 0 || ARow >= Rows) return;
  QString& Cell = Cells[static_cast<std::size_t>(CellIndex(ACol, ARow))];
  if (Cell != Text) {
    Cell = Text;
    update(CellRect(ACol, ARow));
    NotifyAccessible(QAccessible::NameChanged, ACol, ARow);
  }
  // What a key writes into the current cell is read out, also when the character stays the same (a wrong key on a
  // blank shows the blank again): the student hears what the key did.
  if (Typing && ACol == Col() && ARow == Row() && hasFocus()) AnnounceWrittenCell();
}

QString TStringGrid::Cell(int ACol, int ARow) const {
  if (ACol < 0 || ACol >= Cols || ARow < 0 || ARow >= Rows) return {};
  return Cells[static_cast<std::size_t>(CellIndex(ACol, ARow))];
}

QRect TStringGrid::CellRect(int ACol, int ARow) const {
  return {Inside().left() + Cursor.CellLeft(ACol), Inside().top() + Cursor.CellTop(ARow), ColWidth, RowHeight};
}

void TStringGrid::SetCellColor(const QColor& NewBackground, const QColor& Text) {
  Background = NewBackground;
  TextColor = Text;
  update();
}

QRect TStringGrid::Inside() const { return rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth); }

void TStringGrid::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  Painter.fillRect(rect(), Background);
  Painter.setPen(Qt::black);
  Painter.drawRect(rect().adjusted(0, 0, -1, -1));

  // Only the cells that the update touches: a typed key repaints one cell, not the whole grid.
  const QRect Area = Inside();
  const QRect Dirty = Event->rect() & Area;
  const int Ascent = Painter.fontMetrics().ascent();
  const bool Focused = hasFocus();
  const int FirstCol = Cursor.LeftCol() + std::max(0, Dirty.left() - Area.left()) / ColWidth;
  const int FirstRow = Cursor.TopRow() + std::max(0, Dirty.top() - Area.top()) / RowHeight;
  const int LastCol = std::min(Cursor.LastShownCol(), Cursor.LeftCol() + (Dirty.right() - Area.left()) / ColWidth);
  const int LastRow = std::min(Cursor.LastShownRow(), Cursor.TopRow() + (Dirty.bottom() - Area.top()) / RowHeight);
  // An update of the border alone paints no cell.
  for (int ARow = FirstRow; !Dirty.isEmpty() && ARow <= LastRow; ++ARow) {
    for (int ACol = FirstCol; ACol <= LastCol; ++ACol) {
      const QString& Text = Cells[static_cast<std::size_t>(CellIndex(ACol, ARow))];
      const bool Current = Cursor.Current() == TCell{ACol, ARow};
      // Like the classic grid: a focus mark while the grid has the focus, a highlight while it has not.
      const bool Highlighted = Current && !Focused;
      if (Text.isEmpty() && !Highlighted) continue;
      const QRect Cell = CellRect(ACol, ARow);
      const QRect Box = Cell & Area;
      if (Highlighted) Painter.fillRect(Box, palette().color(QPalette::Highlight));
      Painter.setClipRect(Box);
      Painter.setPen(Highlighted ? palette().color(QPalette::HighlightedText) : TextColor);
      Painter.drawText(QPoint(Cell.left() + TextInset, Cell.top() + TextInset + Ascent), Text);
      Painter.setClipping(false);
    }
  }

  if (Focused) {
    // A dotted rectangle that inverts what lies under it, as a system focus mark does.
    Painter.setClipRect(Area);
    Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen Dots(Qt::white);
    Dots.setDashPattern({1, 1});
    Painter.setPen(Dots);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(CellRect(Col(), Row()).adjusted(0, 0, -1, -1));
  }
}

void TStringGrid::keyPressEvent(QKeyEvent* Event) {
  if (MoveKey(*Event)) return;
  if (Event->key() == Qt::Key_Escape) {
    if (OnKeyPress) OnKeyPress(drill::EscapeKey);
    return;
  }
  // A key that types nothing (a function key, say) is left to the window, and so is Alt or Meta with a letter:
  // that is a command, not typing. AltGr, which types, is neither.
  const Qt::KeyboardModifiers Modifiers = Event->modifiers();
  const bool Command = (Modifiers & Qt::MetaModifier) ||
                       ((Modifiers & Qt::AltModifier) && !(Modifiers & Qt::ControlModifier));
  if (Event->text().isEmpty() || Command) {
    QWidget::keyPressEvent(Event);
    return;
  }
  const QScopedValueRollback KeyBeingTyped(Typing, true);
  for (std::uint8_t Code : Windows1251Codes(Event->text()))
    if (OnKeyPress) OnKeyPress(Code);
}

bool TStringGrid::MoveKey(const QKeyEvent& Event) {
  const bool Ctrl = Event.modifiers() & Qt::ControlModifier;
  switch (Event.key()) {
    case Qt::Key_Left: MoveCurrent(Cursor.Target(TMove::Left)); return true;
    case Qt::Key_Right: MoveCurrent(Cursor.Target(TMove::Right)); return true;
    case Qt::Key_Up: MoveCurrent(Cursor.Target(TMove::Up)); return true;
    case Qt::Key_Down: MoveCurrent(Cursor.Target(TMove::Down)); return true;
    case Qt::Key_PageUp: MoveCurrent(Cursor.Target(TMove::PageUp)); return true;
    case Qt::Key_PageDown: MoveCurrent(Cursor.Target(TMove::PageDown)); return true;
    case Qt::Key_Home: MoveCurrent(Cursor.Target(Ctrl ? TMove::FirstCell : TMove::Home)); return true;
    case Qt::Key_End: MoveCurrent(Cursor.Target(Ctrl ? TMove::LastCell : TMove::End)); return true;
    default: return false;
  }
}

void TStringGrid::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return;
  const QPoint At = Event->position().toPoint() - Inside().topLeft();
  if (const auto Cell = Cursor.CellAt(At.x(), At.y())) MoveCurrent(*Cell);
}

void TStringGrid::wheelEvent(QWheelEvent* Event) {
  const int Steps = Cursor.TakeWheel(Event->angleDelta().y());
  const TMove Step = Steps < 0 ? TMove::Up : TMove::Down;
  for (int I = 0; I < std::abs(Steps); ++I) MoveCurrent(Cursor.Target(Step));
  Event->accept();
}

void TStringGrid::resizeEvent(QResizeEvent*) { Cursor.SetViewSize(Inside().width(), Inside().height()); }

void TStringGrid::MoveCurrent(TCell Cell) {
  if (Cell == Cursor.Current()) return;
  bool CanSelect = true;
  if (OnSelectCell) OnSelectCell(Cell.Col, Cell.Row, CanSelect);
  if (!CanSelect) return;
  Cursor.SetCurrent(Cell);
  update();
  if (hasFocus()) NotifyAccessible(QAccessible::Focus, Col(), Row());
}

void TStringGrid::focusInEvent(QFocusEvent* Event) {
  QWidget::focusInEvent(Event);
  // The toolkit tells a screen reader of the grid taking the focus after this handler; the current cell is told
  // after that, so that the reader ends on the cell.
  QMetaObject::invokeMethod(
      this, [this] { if (hasFocus()) NotifyAccessible(QAccessible::Focus, Col(), Row()); },
      Qt::QueuedConnection);
}

void TStringGrid::AnnounceWrittenCell() {
  if (!QAccessible::isActive()) return;
  if (auto* Table = dynamic_cast<TStringGridAccessible*>(QAccessible::queryAccessibleInterface(this)))
    Table->RenewCell(CellIndex(Col(), Row()));
  NotifyAccessible(QAccessible::Focus, Col(), Row());
}

void TStringGrid::NotifyAccessible(QAccessible::Event Type, int ACol, int ARow) {
  QAccessibleEvent Event(this, Type);
  Event.setChild(CellIndex(ACol, ARow));
  QAccessible::updateAccessibility(&Event);
}
