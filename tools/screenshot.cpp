// Renders the main window on the offscreen platform to PNG files: a task on screen, the help shown, the verdict after
// Esc, and the result screen of a run given up twice. Usage: screenshot OUTPUT_DIR
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <random>

#include "form1.h"
#include "random_source.h"
#include "string_grid.h"

namespace {

// The same tasks and blanks on every run, so that the pictures only change when the window does.
class TFixedRandom final : public drill::TRandomSource {
 public:
  void SeedFromClock() override { Generator.seed(2); }
  int Below(int Bound) override { return Bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, Bound - 1)(Generator); }

 private:
  std::mt19937 Generator;
};

void Settle(int Milliseconds = 50) {
  QElapsedTimer Clock;
  Clock.start();
  while (Clock.elapsed() < Milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool Save(QWidget& Window, const QString& Path) {
  Settle();
  return Window.grab().save(Path);
}

void PressEsc(QWidget* Grid) {
  QKeyEvent Press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(Grid, &Press);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  if (argc != 2) return 2;
  const QDir Out(QString::fromLocal8Bit(argv[1]));

  TFixedRandom Draws;
  drill::UseRandomSource(Draws);
  TForm1 Form1;
  Form1.show();
  auto* Grid = Form1.findChild<TStringGrid*>("StringGrid1");
  auto* Help = Form1.findChild<QAction*>("N1");

  bool Saved = Save(Form1, Out.filePath("task.png"));
  Help->trigger();
  Saved &= Save(Form1, Out.filePath("help.png"));
  Help->trigger();
  PressEsc(Grid);
  Saved &= Save(Form1, Out.filePath("verdict.png"));
  Settle(1100);
  PressEsc(Grid);
  Settle(1100);
  Saved &= Save(Form1, Out.filePath("result.png"));
  return Saved ? 0 : 1;
}
