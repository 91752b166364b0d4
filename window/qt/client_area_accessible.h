// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QAbstractScrollArea;

// A scroll area as a screen reader sees it: its viewport and its two scroll bars, always these three, each reported
// hidden while it is. The toolkit's own interface counts only the scroll bars on screen and reads its list without a
// range check, so a reader asking by a count it read before a scroll bar went could crash the program.
class TClientAreaAccessible final : public QAccessibleWidget {
 public:
  explicit TClientAreaAccessible(QAbstractScrollArea* Area);

  int childCount() const override;
  QAccessibleInterface* child(int Index) const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;

 private:
  QWidgetList Children() const;
};
