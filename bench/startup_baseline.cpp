// SPDX-License-Identifier: MIT
// The least a program of this toolkit shows: an empty maximised main window with a one-item menu bar, ended right
// after its first frame. The yardstick for the program's start.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "first_frame.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  TQuitAfterFirstFrame Quit;
  Application.installEventFilter(&Quit);
  QMainWindow Window;
  Window.menuBar()->addAction(QStringLiteral("Справка"));
  Window.setWindowState(Qt::WindowMaximized);
  Window.show();
  return QApplication::exec();
}
