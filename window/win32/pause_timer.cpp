// SPDX-License-Identifier: MIT
#include "pause_timer.h"

// Acts only on a change of state; a failed SetTimer leaves the timer disabled.
void TPauseTimer::SetEnabled(bool Enabled) {
  if (Enabled == Active) return;
  if (Enabled)
    Active = SetTimer(Owner, Id, Milliseconds, nullptr) != 0;
  else {
    KillTimer(Owner, Id);
    Active = false;
  }
}
