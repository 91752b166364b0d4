#include "string_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "charset.h"
#include "qt_text.h"

namespace {
constexpr int BorderWidth = 1;
constexpr int TextInset = 2;
constexpr int WheelStep = 120;  // one notch of an ordinary mouse wheel
}  // namespace

TStringGrid::TStringGrid(int ColCount, int RowCount, int ColWidth, int RowHeight, QWidget* Parent)
    : QWidget(Parent),
      ColCount(ColCount),
      RowCount(RowCount),
      ColWidth(ColWidth),
      RowHeight(RowHeight),
      Cells(static_cast<std::size_t>(ColCount * RowCount)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStringGrid::SetCell(int ACol, int ARow, const QString& Text) {
  if (ACol < 0 || ACol >= ColCount || ARow < 0 || ARow >= RowCount) return;
  QString& Cell = Cells[static_cast<std::size_t>(ARow * ColCount + ACol)];
  if (Cell == Text) return;
  Cell = Text;
  update(CellRect(ACol, ARow));
}

QString TStringGrid::Cell(int ACol, int ARow) const {
  if (ACol < 0 || ACol >= ColCount || ARow < 0 || ARow >= RowCount) return {};
  return Cells[static_cast<std::size_t>(ARow * ColCount + ACol)];
}

int TStringGrid::VisibleColCount() const { return std::max(1, Inside().width() / ColWidth); }

int TStringGrid::VisibleRowCount() const { return std::max(1, Inside().height() / RowHeight); }

QRect TStringGrid::CellRect(int ACol, int ARow) const {
  return {Inside().left() + (ACol - FirstVisibleCol) * ColWidth, Inside().top() + (ARow - FirstVisibleRow) * RowHeight,
          ColWidth, RowHeight};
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
  const int FirstCol = FirstVisibleCol + std::max(0, Dirty.left() - Area.left()) / ColWidth;
  const int FirstRow = FirstVisibleRow + std::max(0, Dirty.top() - Area.top()) / RowHeight;
  const int LastCol = std::min(ColCount - 1, FirstVisibleCol + (Dirty.right() - Area.left()) / ColWidth);
  const int LastRow = std::min(RowCount - 1, FirstVisibleRow + (Dirty.bottom() - Area.top()) / RowHeight);
  // An update of the border alone paints no cell.
  for (int ARow = FirstRow; !Dirty.isEmpty() && ARow <= LastRow; ++ARow) {
    for (int ACol = FirstCol; ACol <= LastCol; ++ACol) {
      const QString& Text = Cells[static_cast<std::size_t>(ARow * ColCount + ACol)];
      const bool Current = ACol == CurrentCol && ARow == CurrentRow;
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
    Painter.drawRect(CellRect(CurrentCol, CurrentRow).adjusted(0, 0, -1, -1));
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
  for (std::uint8_t Code : Windows1251Codes(Event->text()))
    if (OnKeyPress) OnKeyPress(Code);
}

bool TStringGrid::MoveKey(const QKeyEvent& Event) {
  const bool Ctrl = Event.modifiers() & Qt::ControlModifier;
  switch (Event.key()) {
    case Qt::Key_Left: MoveCurrent(CurrentCol - 1, CurrentRow); return true;
    case Qt::Key_Right: MoveCurrent(CurrentCol + 1, CurrentRow); return true;
    case Qt::Key_Up: MoveCurrent(CurrentCol, CurrentRow - 1); return true;
    case Qt::Key_Down: MoveCurrent(CurrentCol, CurrentRow + 1); return true;
    case Qt::Key_PageUp: MoveCurrent(CurrentCol, CurrentRow - VisibleRowCount()); return true;
    case Qt::Key_PageDown: MoveCurrent(CurrentCol, CurrentRow + VisibleRowCount()); return true;
    case Qt::Key_Home: MoveCurrent(0, Ctrl ? 0 : CurrentRow); return true;
    case Qt::Key_End: MoveCurrent(ColCount - 1, Ctrl ? RowCount - 1 : CurrentRow); return true;
    default: return false;
  }
}

void TStringGrid::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton || !Inside().contains(Event->position().toPoint())) return;
  const QPoint At = Event->position().toPoint() - Inside().topLeft();
  const int ACol = FirstVisibleCol + At.x() / ColWidth;
  const int ARow = FirstVisibleRow + At.y() / RowHeight;
  if (ACol < ColCount && ARow < RowCount) MoveCurrent(ACol, ARow);
}

void TStringGrid::wheelEvent(QWheelEvent* Event) {
  // Bounded, so that no delta a device reports can overflow or spin: more than the grid's height is no use.
  const int Most = WheelStep * RowCount;
  WheelRemainder = std::clamp(WheelRemainder + std::clamp(Event->angleDelta().y(), -Most, Most), -Most, Most);
  while (WheelRemainder >= WheelStep) {
    WheelRemainder -= WheelStep;
    MoveCurrent(CurrentCol, CurrentRow - 1);
  }
  while (WheelRemainder <= -WheelStep) {
    WheelRemainder += WheelStep;
    MoveCurrent(CurrentCol, CurrentRow + 1);
  }
  Event->accept();
}

void TStringGrid::resizeEvent(QResizeEvent*) { ScrollInView(); }

void TStringGrid::MoveCurrent(int ACol, int ARow) {
  ACol = std::clamp(ACol, 0, ColCount - 1);
  ARow = std::clamp(ARow, 0, RowCount - 1);
  if (ACol == CurrentCol && ARow == CurrentRow) return;
  bool CanSelect = true;
  if (OnSelectCell) OnSelectCell(ACol, ARow, CanSelect);
  if (!CanSelect) return;
  CurrentCol = ACol;
  CurrentRow = ARow;
  ScrollInView();
  update();
}

void TStringGrid::ScrollInView() {
  const int Cols = VisibleColCount();
  const int Rows = VisibleRowCount();
  if (CurrentCol < FirstVisibleCol) FirstVisibleCol = CurrentCol;
  if (CurrentCol >= FirstVisibleCol + Cols) FirstVisibleCol = CurrentCol - Cols + 1;
  if (CurrentRow < FirstVisibleRow) FirstVisibleRow = CurrentRow;
  if (CurrentRow >= FirstVisibleRow + Rows) FirstVisibleRow = CurrentRow - Rows + 1;
  FirstVisibleCol = std::clamp(FirstVisibleCol, 0, std::max(0, ColCount - Cols));
  FirstVisibleRow = std::clamp(FirstVisibleRow, 0, std::max(0, RowCount - Rows));
}
