// SPDX-License-Identifier: MIT
#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

// Passes every event on unconsumed; QuitPosted makes the first paint alone post the quit, so later
// paints change nothing.
bool TQuitAfterFirstFrame::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Paint && !QuitPosted) {
    QuitPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  }
  return QObject::eventFilter(Watched, Event);
}
