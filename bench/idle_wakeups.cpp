// SPDX-License-Identifier: MIT
// What the real window does while nothing happens. With a task on screen it must not wake up at all; during the pause
// one timer runs, Timer1, and ticks once. Counts, on the offscreen platform, the event loop's wake-ups and the timer
// events of every object but the benchmark's own clock that ends each phase. Usage: idle_wakeups [SECONDS]
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "form1.h"
#include "paint_counter.h"
#include "pause_timer.h"
#include "practice_run.h"
#include "string_grid.h"

namespace {

// The timer events of the whole application, by receiver, and its wake-ups: the times the event loop, woken from
// sleep, delivered anything to anyone but the benchmark's own clock.
class TActivity final : public QObject {
 public:
  explicit TActivity(const QObject* OwnClock) : OwnClock(OwnClock) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { Counted = false; });
  }

  void Reset() {
    WakeUps = 0;
    TimerEvents.clear();
  }

  int WakeUps = 0;
  std::map<std::string, int> TimerEvents;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == OwnClock) return false;
    if (!Counted) {
      Counted = true;
      ++WakeUps;
    }
    if (Event->type() == QEvent::Timer) {
      const QString Name = Watched->objectName().isEmpty() && Watched->parent() ? Watched->parent()->objectName()
                                                                                  : Watched->objectName();
      ++TimerEvents[std::string(Watched->metaObject()->className()) + "(" + Name.toStdString() + ")"];
    }
    return false;
  }

 private:
  const QObject* OwnClock;
  bool Counted = true;
};

void RunFor(QTimer& Clock, int Milliseconds) {
  QEventLoop Loop;
  QObject::connect(&Clock, &QTimer::timeout, &Loop, &QEventLoop::quit);
  Clock.start(Milliseconds);
  Loop.exec();
}

// One line a phase.
void Report(const char* Phase, const TActivity& Activity, bool Timer1Enabled) {
  int Events = 0;
  std::string Receivers;
  for (const auto& [Receiver, Count] : Activity.TimerEvents) {
    Events += Count;
    Receivers += " " + Receiver + "=" + std::to_string(Count);
  }
  std::printf("%s wakeups %d timer_events %d timer1_enabled %d%s\n", Phase, Activity.WakeUps, Events,
              Timer1Enabled ? 1 : 0, Receivers.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  const int IdleMilliseconds = 1000 * (argc > 1 ? std::max(1, std::atoi(argv[1])) : 5);

  TForm1 Form1;
  auto* Grid = Form1.findChild<TStringGrid*>("StringGrid1");
  auto* Timer1 = Form1.findChild<TTimer*>("Timer1");
  TPaintCounter Paints(Grid);
  QTimer Clock;
  Clock.setSingleShot(true);
  Clock.setTimerType(Qt::PreciseTimer);
  TActivity Activity(&Clock);

  Form1.show();
  RunFor(Clock, 500);  // the first frames and whatever the toolkit does once after them
  if (Paints.Count == 0) return 1;

  Activity.Reset();
  RunFor(Clock, IdleMilliseconds);
  Report("idle_task", Activity, Timer1->Enabled());

  QKeyEvent Esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(Grid, &Esc);
  QCoreApplication::processEvents();  // the verdict's repaint: the answer to the key, not a wake-up
  const bool EnabledByVerdict = Timer1->Enabled();
  Activity.Reset();
  RunFor(Clock, 1500);
  if (drill::TasksStarted != 2) return 1;
  Report("pause", Activity, EnabledByVerdict);

  Activity.Reset();
  RunFor(Clock, IdleMilliseconds);
  Report("idle_after_pause", Activity, Timer1->Enabled());
  return 0;
}
