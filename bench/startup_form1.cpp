// SPDX-License-Identifier: MIT
// The program's start, ended right after its first frame; with a file argument, the start with that teacher's file,
// read and checked as main does.
#include <QApplication>

#include "exercise_source.h"
#include "first_frame.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  if (argc > 1 && !UseExercisesOf(argv[1], drill::TLanguage::English)) return 1;
  TQuitAfterFirstFrame Quit;
  Application.installEventFilter(&Quit);
  return RunForm1();
}
