// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A timer that ticks every Interval milliseconds while enabled. Enabling it while it is enabled does nothing, so
// its period is not restarted, where QTimer::start() would restart it.
class TTimer final : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject* Parent = nullptr);

  void SetEnabled(bool Enabled);
  bool Enabled() const { return Timer.isActive(); }
  void SetInterval(int Milliseconds);
  int Interval() const { return Timer.interval(); }

  std::function<void()> OnTimer;

 private:
  QTimer Timer;
};
