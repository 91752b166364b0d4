// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QObject>

// Counts the paint events that one widget receives. A paint event is handled within the event loop's round that
// delivers it, so once that round returns, the painting and the flush to the screen are done.
class TPaintCounter final : public QObject {
 public:
  explicit TPaintCounter(QObject* Widget) { Widget->installEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Count;
    return QObject::eventFilter(Watched, Event);
  }
};
