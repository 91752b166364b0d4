// SPDX-License-Identifier: MIT
// Renders the main window on the offscreen platform to PNG files: a task on screen, the help shown, the verdict once
// every blank is restored, the result screen of a run without errors, and the same once its record could not be saved
// in a results folder that is missing. Usage: screenshot OUTPUT_DIR
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>

#include <random>

#include "catalogue.h"
#include "controls.h"
#include "form1.h"
#include "qt_text.h"
#include "random_source.h"
#include "record_folder.h"
#include "string_grid.h"
#include "who.h"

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

void PressKey(QWidget* Grid, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, const QString& Text = {}) {
  QKeyEvent Press(QEvent::KeyPress, Key, Modifiers, Text);
  QCoreApplication::sendEvent(Grid, &Press);
}

// Types the hidden character into every cell that shows the blank, as a student would with the arrow keys.
void RestoreAllBlanks(TStringGrid* Grid) {
  for (int Row = 0; Row < drill::GridRows; ++Row)
    for (int Col = 0; Col < drill::GridColumns; ++Col) {
      if (Grid->Cell(Col, Row) != "_") continue;
      PressKey(Grid, Qt::Key_Home, Qt::ControlModifier);
      for (int Step = 0; Step < Col; ++Step) PressKey(Grid, Qt::Key_Right);
      for (int Step = 0; Step < Row; ++Step) PressKey(Grid, Qt::Key_Down);
      const auto Hidden = static_cast<char>(drill::SourceLines[Row + 1].Char(Col + 1));
      PressKey(Grid, Qt::Key_unknown, Qt::NoModifier, FromWindows1251(std::string(1, Hidden)));
    }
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
  // A file named as the folder, as a teacher may by mistake; given up a second after the result is on screen, long
  // after its picture is taken.
  const std::string AFile = "/etc/hosts";
  Form1.KeepResults({AFile, drill::results::RecordFolderAt(AFile), {"Тема", "", ""}},
                    drill::results::WhoRunsThis(),
                    {std::chrono::milliseconds(100), std::chrono::milliseconds(1000), std::chrono::milliseconds(3000)});
  Form1.show();
  auto* Grid = Form1.findChild<TStringGrid*>("StringGrid1");
  auto* Help = Form1.findChild<QAction*>("N1");

  bool Saved = Save(Form1, Out.filePath("task.png"));
  Help->trigger();
  Saved &= Save(Form1, Out.filePath("help.png"));
  Help->trigger();
  RestoreAllBlanks(Grid);
  Saved &= Save(Form1, Out.filePath("verdict.png"));
  Settle(1100);
  RestoreAllBlanks(Grid);
  Settle(1100);
  Saved &= Save(Form1, Out.filePath("result.png"));
  auto* NotSaved = Form1.findChild<QLabel*>("LabelNotSaved");
  QElapsedTimer Clock;
  Clock.start();
  while (NotSaved->isHidden() && Clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  Saved &= !NotSaved->isHidden() && Save(Form1, Out.filePath("result-not-saved.png"));
  return Saved ? 0 : 1;
}
