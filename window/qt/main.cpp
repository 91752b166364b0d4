// SPDX-License-Identifier: MIT
#include <QApplication>

#include "program_start.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  QGuiApplication::setDesktopFileName(DRILL_APP_ID);
  return RunForm1();
}
