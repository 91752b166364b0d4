// SPDX-License-Identifier: MIT
#include "label_accessible.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

// The text answers are worked out from the label's current text through Shown(), with no copy
// kept, so a changed label needs no update here. interface_cast() opens the way to the text
// methods, whose offsets count UTF-16 units from 0. offsetAtPoint() tries the screen rectangles of
// characterRect() one by one.
TLabelAccessible::TLabelAccessible(QLabel* Label, QAccessible::Role Role) : QAccessibleWidget(Label, Role) {}

QLabel* TLabelAccessible::Label() const { return static_cast<QLabel*>(widget()); }

QString TLabelAccessible::Shown() const { return Label()->text(); }

void* TLabelAccessible::interface_cast(QAccessible::InterfaceType Type) {
  // The text interface is a second base at its own address, so the cast must come before the
  // pointer turns into void*.
  if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(Type);
}

QString TLabelAccessible::text(QAccessible::Text Text) const {
  // An accessible name set on the widget wins over the shown text.
  if (Text == QAccessible::Name && widget()->accessibleName().isEmpty()) return Shown();
  return QAccessibleWidget::text(Text);
}

QAccessible::State TLabelAccessible::state() const {
  QAccessible::State State = QAccessibleWidget::state();
  // An empty label shows nothing, though the toolkit counts it shown.
  if (Shown().isEmpty()) State.invisible = true;
  return State;
}

void TLabelAccessible::selection(int, int* StartOffset, int* EndOffset) const {
  if (StartOffset) *StartOffset = 0;
  if (EndOffset) *EndOffset = 0;
}

QString TLabelAccessible::text(int StartOffset, int EndOffset) const {
  const QString All = Shown();
  // A reader may ask for any range; -1 for the end is usual.
  if (EndOffset < 0 || EndOffset > All.size()) EndOffset = static_cast<int>(All.size());
  // The end is bounded first, so the clamp's range is valid. For "abc", 1 and -1 give "bc"; 5 and
  // 2 give an empty string.
  StartOffset = std::clamp(StartOffset, 0, EndOffset);
  return All.mid(StartOffset, EndOffset - StartOffset);
}

int TLabelAccessible::characterCount() const { return static_cast<int>(Shown().size()); }

QRect TLabelAccessible::characterRect(int Offset) const {
  const QString All = Shown();
  if (Offset < 0 || Offset >= All.size()) return {};
  const QFontMetrics Metrics(Label()->font());
  const QRect Inside = Label()->contentsRect();
  const QPoint TopLeft(Inside.left() + Metrics.horizontalAdvance(All.left(Offset)), Inside.top());
  const QRect Local(TopLeft, QSize(Metrics.horizontalAdvance(All.at(Offset)), Metrics.height()));
  return {Label()->mapToGlobal(Local.topLeft()), Local.size()};
}

int TLabelAccessible::offsetAtPoint(const QPoint& Point) const {
  for (int Offset = 0; Offset < characterCount(); ++Offset)
    if (characterRect(Offset).contains(Point)) return Offset;
  return -1;
}

QString TLabelAccessible::attributes(int Offset, int* StartOffset, int* EndOffset) const {
  // One run of plain text, without attributes of its own.
  const int Count = characterCount();
  // The offset just past the last character still counts: for "abc", 3 gives 0 and 3, while 4
  // gives -1 twice.
  if (StartOffset) *StartOffset = Offset < 0 || Offset > Count ? -1 : 0;
  if (EndOffset) *EndOffset = Offset < 0 || Offset > Count ? -1 : Count;
  return {};
}
