// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Ends the event loop right after the first frame: the first paint event posts the quit, which runs once that whole
// repaint, every widget of the window and the flush to the screen, is done. Install it on the application.
class TQuitAfterFirstFrame final : public QObject {
 public:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  bool QuitPosted = false;
};
