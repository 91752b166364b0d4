// SPDX-License-Identifier: MIT
// The program's start, ended right after its first frame; with a file argument, the start with that teacher's file,
// read and checked as main does, and how long that took printed in milliseconds.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

#include "exercise_source.h"
#include "first_frame.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  std::optional<drill::results::TResultsPlace> Results;
  if (argc > 1) {
    const auto Start = std::chrono::steady_clock::now();
    if (!UseExercisesOf(argv[1], drill::TLanguage::English, Results)) return 1;
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
  }
  TQuitAfterFirstFrame Quit;
  Application.installEventFilter(&Quit);
  return RunForm1(std::move(Results));
}
