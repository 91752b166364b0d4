// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// Timer1: a window timer that ticks every Interval milliseconds while enabled. Enabling it while it is enabled
// does nothing, so its period is not restarted, where SetTimer with the same id would restart it.
class TPauseTimer {
 public:
  TPauseTimer(HWND Owner, UINT_PTR Id, UINT Milliseconds) : Owner(Owner), Id(Id), Milliseconds(Milliseconds) {}
  TPauseTimer(const TPauseTimer&) = delete;
  TPauseTimer& operator=(const TPauseTimer&) = delete;
  ~TPauseTimer() { SetEnabled(false); }

  void SetEnabled(bool Enabled);
  bool Enabled() const { return Active; }
  // Whether a WM_TIMER of the owner is this timer's tick: one queued before the timer was stopped is not.
  bool IsTick(WPARAM TimerId) const { return Active && TimerId == Id; }

 private:
  HWND Owner;
  UINT_PTR Id;
  UINT Milliseconds;
  bool Active = false;
};
