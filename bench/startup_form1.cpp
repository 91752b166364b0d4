// SPDX-License-Identifier: MIT
// The program's start, ended right after its first frame.
#include <QApplication>

#include "first_frame.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  TQuitAfterFirstFrame Quit;
  Application.installEventFilter(&Quit);
  return RunForm1();
}
