// SPDX-License-Identifier: MIT
#include "client_area_accessible.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

// Answers questions about a scroll area's children from one list in a fixed order (viewport,
// horizontal bar, vertical bar), rebuilt on each call, so that count, index and reverse lookup
// agree whether or not a bar is shown.
TClientAreaAccessible::TClientAreaAccessible(QAbstractScrollArea* Area) : QAccessibleWidget(Area, QAccessible::Client) {}

QWidgetList TClientAreaAccessible::Children() const {
  const auto* Area = static_cast<QAbstractScrollArea*>(widget());
  // A scroll bar lives in a container of the area's own, which is what shows and hides.
  return {Area->viewport(), Area->horizontalScrollBar()->parentWidget(), Area->verticalScrollBar()->parentWidget()};
}

int TClientAreaAccessible::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* TClientAreaAccessible::child(int Index) const {
  const QWidgetList List = Children();
  if (Index < 0 || Index >= List.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(List.at(Index));
}

int TClientAreaAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  if (!Child) return -1;
  // A scroll bar itself gives -1, since the list holds its container; so does an object that is no
  // widget.
  return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(Child->object())));
}

QAccessibleInterface* TClientAreaAccessible::childAt(int X, int Y) const {
  // Hidden children keep a geometry, so they are skipped.
  for (QWidget* Child : Children())
    if (Child->isVisible() && QRect(Child->mapToGlobal(QPoint(0, 0)), Child->size()).contains(X, Y))
      return QAccessible::queryAccessibleInterface(Child);
  return nullptr;
}
