// SPDX-License-Identifier: MIT
// The program's start, ended right after its first frame; with a file argument, the start with that teacher's file,
// read and checked as main does, and how long that kept the start printed in milliseconds: the fetch's start, and
// its answer taken and checked after the toolkit's.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

#include "exercise_source.h"
#include "first_frame.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
  // As main does: the file's fetch starts before the toolkit, and is taken and checked once it has started.
  const auto Start = std::chrono::steady_clock::now();
  std::optional<TExerciseFileRead> Read = argc > 1 ? StartReadingExercises(argv[1]) : std::nullopt;
  const auto Started = std::chrono::steady_clock::now();
  QApplication Application(argc, argv);
  std::optional<drill::results::TResultsPlace> Results;
  if (argc > 1) {
    const auto Take = std::chrono::steady_clock::now();
    if (!UseExercisesOf(std::move(Read), drill::TLanguage::English, Results)) return 1;
    const auto Taken = std::chrono::steady_clock::now();
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>((Started - Start) + (Taken - Take)).count());
  }
  TQuitAfterFirstFrame Quit;
  Application.installEventFilter(&Quit);
  return RunForm1(std::move(Results));
}
