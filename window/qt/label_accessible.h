// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QLabel;

// A label of the window as a screen reader sees it: named by its text, which it also offers through the text
// interface, and not showing while it is hidden or empty. The labels the program writes (TLiveLabel) are
// notifications, the others static text.
class TLabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  TLabelAccessible(QLabel* Label, QAccessible::Role Role);

  void* interface_cast(QAccessible::InterfaceType Type) override;
  QString text(QAccessible::Text Text) const override;
  QAccessible::State state() const override;

  // Read-only plain text without a caret: nothing can be selected.
  void selection(int, int* StartOffset, int* EndOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int StartOffset, int EndOffset) const override;
  int characterCount() const override;
  QRect characterRect(int Offset) const override;
  int offsetAtPoint(const QPoint& Point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;

 private:
  QLabel* Label() const;
  QString Shown() const;
};
