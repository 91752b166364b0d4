// SPDX-License-Identifier: MIT
// Key-to-screen latency of the real window: from a key event delivered to the grid to the end of the repaint that it
// causes. The keys alternate between a wrong and the right character for a visible cell of line 1, so that every key
// changes the cell and none ends the task. Usage: key_latency [KEYS]
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "catalogue.h"
#include "form1.h"
#include "paint_counter.h"
#include "practice_run.h"
#include "string_grid.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int WarmUpKeys = 100;
constexpr qint64 MostMillisecondsForAFrame = 1000;

// Runs the event loop until the counter has seen one more paint; false if none comes.
bool AwaitPaint(const TPaintCounter& Paints, int Before) {
  QElapsedTimer Waited;
  Waited.start();
  while (Paints.Count == Before) {
    if (Waited.elapsed() > MostMillisecondsForAFrame) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

void Press(QWidget* Grid, Qt::Key Key, const QString& Text = {}) {
  QKeyEvent Event(QEvent::KeyPress, Key, Qt::NoModifier, Text);
  QApplication::sendEvent(Grid, &Event);
}

double Percentile(std::vector<double> Values, double Fraction) {
  std::sort(Values.begin(), Values.end());
  const auto Index = static_cast<std::size_t>(Fraction * static_cast<double>(Values.size() - 1) + 0.5);
  return Values[Index];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  const int Keys = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;

  TForm1 Form1;
  auto* Grid = Form1.findChild<TStringGrid*>("StringGrid1");
  TPaintCounter Paints(Grid);
  Form1.show();
  if (!AwaitPaint(Paints, 0)) return 1;

  // The first letter of "program" that is not hidden.
  int Position = 1;
  while (drill::ShownLines[1].Char(Position) == drill::BlankMark) ++Position;
  if (Position > 1) {
    const int Before = Paints.Count;
    for (int Col = 0; Col < Position - 1; ++Col) Press(Grid, Qt::Key_Right);
    if (!AwaitPaint(Paints, Before)) return 1;
  }
  if (Grid->Col() != Position - 1) return 1;
  const QString Right(QChar(drill::SourceLines[1].Char(Position)));
  const QString Wrong("x");

  std::vector<double> Microseconds;
  Microseconds.reserve(static_cast<std::size_t>(Keys));
  for (int I = 0; I < WarmUpKeys + Keys; ++I) {
    const QString& Text = I % 2 == 0 ? Wrong : Right;
    const int Before = Paints.Count;
    const Clock::time_point Start = Clock::now();
    Press(Grid, Qt::Key_unknown, Text);
    if (!AwaitPaint(Paints, Before)) {
      std::fprintf(stderr, "key %d was not repainted\n", I);
      return 1;
    }
    const Clock::time_point End = Clock::now();
    if (I >= WarmUpKeys) Microseconds.push_back(std::chrono::duration<double, std::micro>(End - Start).count());
  }
  if (drill::TasksStarted != 1) return 1;
  std::printf("keys %d median_us %.1f p99_us %.1f max_us %.1f\n", Keys, Percentile(Microseconds, 0.5),
              Percentile(Microseconds, 0.99), *std::max_element(Microseconds.begin(), Microseconds.end()));
  return 0;
}
