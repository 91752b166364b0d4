// SPDX-License-Identifier: MIT
// The engine's handlers against a window that does nothing, with the program's own random generator.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "answer_check.h"
#include "catalogue.h"
#include "charset.h"
#include "controls.h"
#include "engine_state.h"
#include "null_window.h"
#include "practice_run.h"

namespace {

// The engine at program start, connected to a window that does nothing, the first task on screen.
class TaskOnScreen {
 public:
  TaskOnScreen() {
    ResetEngineState();
    drill::ConnectWindow(&Window);
    drill::FormShow();
  }
  ~TaskOnScreen() { drill::ConnectWindow(nullptr); }

 private:
  NullWindow Window;
};

void Select(int Col, int Row) {
  bool CanSelect = true;
  drill::StringGrid1SelectCell(Col, Row, CanSelect);
}

// The cell of the hidden character of a line, as column and row.
std::pair<int, int> BlankCell(int Line) {
  for (int Position = 1; Position <= drill::ShownLines[Line].Length; ++Position)
    if (drill::ShownLines[Line].Char(Position) == drill::BlankMark) return {Position - 1, Line - 1};
  return {-1, -1};
}

std::uint8_t SourceChar(std::pair<int, int> Cell) { return drill::SourceLines[Cell.second + 1].Char(Cell.first + 1); }

void TypeInto(std::pair<int, int> Cell, std::uint8_t Key) {
  Select(Cell.first, Cell.second);
  drill::StringGrid1KeyPress(Key);
}

void BM_PrepareNextTask(benchmark::State& State) {
  TaskOnScreen Run;
  for (auto _ : State) {
    // Back to the first task of a run, so that every call prepares a task rather than the result screen.
    drill::TasksStarted = 0;
    drill::UsedTasks.reset();
    drill::PrepareNextTask();
  }
  benchmark::DoNotOptimize(drill::ShownLines);
}
BENCHMARK(BM_PrepareNextTask);

// The hidden character of line 1 typed into its cell: the line is restored, the task is not solved yet.
void BM_KeyPressCorrect(benchmark::State& State) {
  TaskOnScreen Run;
  const auto Cell = BlankCell(1);
  const std::uint8_t Key = SourceChar(Cell);
  Select(Cell.first, Cell.second);
  for (auto _ : State) drill::StringGrid1KeyPress(Key);
  if (drill::SolvedState < 1) State.SkipWithError("the key did not restore the line");
}
BENCHMARK(BM_KeyPressCorrect);

// The last hidden character typed: the task is solved and the verdict shown, on every key.
void BM_KeyPressCorrectSolvingTheTask(benchmark::State& State) {
  TaskOnScreen Run;
  for (int Line = 1; Line < drill::LineCount; ++Line) TypeInto(BlankCell(Line), SourceChar(BlankCell(Line)));
  const auto Cell = BlankCell(drill::LineCount);
  const std::uint8_t Key = SourceChar(Cell);
  Select(Cell.first, Cell.second);
  for (auto _ : State) drill::StringGrid1KeyPress(Key);
  if (drill::SolvedState != drill::LineCount) State.SkipWithError("the key did not solve the task");
}
BENCHMARK(BM_KeyPressCorrectSolvingTheTask);

// An accepted character that is not the hidden one: the cell shows a blank, nothing else changes.
void BM_KeyPressWrong(benchmark::State& State) {
  TaskOnScreen Run;
  const auto Cell = BlankCell(1);
  const std::uint8_t Key = SourceChar(Cell) == 'x' ? 'y' : 'x';
  Select(Cell.first, Cell.second);
  for (auto _ : State) drill::StringGrid1KeyPress(Key);
  if (drill::SolvedState != 0) State.SkipWithError("a wrong key restored a line");
}
BENCHMARK(BM_KeyPressWrong);

void BM_CountSolvedLines(benchmark::State& State) {
  TaskOnScreen Run;
  for (auto _ : State) benchmark::DoNotOptimize(drill::CountSolvedLines());
}
BENCHMARK(BM_CountSolvedLines);

// A whole run as the window drives it: show, every blank of the first task restored, the pause's tick, Esc on the
// second task, the tick that brings the result screen.
void BM_WholeRun(benchmark::State& State) {
  NullWindow Window;
  drill::ConnectWindow(&Window);
  for (auto _ : State) {
    ResetEngineState();
    drill::FormShow();
    for (int Line = 1; Line <= drill::LineCount; ++Line) TypeInto(BlankCell(Line), SourceChar(BlankCell(Line)));
    drill::Timer1Timer();
    drill::StringGrid1KeyPress(drill::EscapeKey);
    drill::Timer1Timer();
  }
  if (drill::Grade != "2" || drill::ErrorCount != 1) State.SkipWithError("the run did not end with one error");
  drill::ConnectWindow(nullptr);
}
BENCHMARK(BM_WholeRun);

}  // namespace

BENCHMARK_MAIN();
