// SPDX-License-Identifier: MIT
#include "pause_timer.h"

// Wraps a QTimer and looks OnTimer up at each timeout, so the handler may be set, replaced or left
// empty at any time.
TTimer::TTimer(QObject* Parent) : QObject(Parent) {
  Timer.setTimerType(Qt::PreciseTimer);
  connect(&Timer, &QTimer::timeout, this, [this] {
    if (OnTimer) OnTimer();
  });
}

void TTimer::SetEnabled(bool Enabled) {
  if (Enabled == Timer.isActive()) return;
  if (Enabled)
    Timer.start();
  else
    Timer.stop();
}

void TTimer::SetInterval(int Milliseconds) { Timer.setInterval(Milliseconds); }
