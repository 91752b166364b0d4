// SPDX-License-Identifier: MIT
#include "exercise_on_screen.h"

#include "catalogue.h"
#include "controls.h"
#include "win32_text.h"

namespace {
constexpr int FirstLineBlankRange = 7;
const std::wstring BlankText = L"_";
}  // namespace

std::wstring TExerciseOnScreen::CharAt(TCell Cell) const {
  const std::wstring& Line = Lines[static_cast<std::size_t>(Cell.Row)];
  return static_cast<std::size_t>(Cell.Col) < Line.size() ? Line.substr(static_cast<std::size_t>(Cell.Col), 1) : L"";
}

TExerciseOnScreen ReadExercise(const TDrillWindow& Window, const drill::TExerciseSet& Exercises) {
  const std::wstring Statement[3] = {TDrillWindow::Text(Window.Label2), TDrillWindow::Text(Window.Label3),
                                     TDrillWindow::Text(Window.Label4)};
  TExerciseOnScreen Exercise{0, {}, {}};
  for (std::size_t I = 0; I < Exercises.Exercises.size(); ++I) {
    const drill::TExercise& Task = Exercises.Exercises[I];
    if (Statement[0] == WideFromWindows1251(Task.Statement1) && Statement[1] == WideFromWindows1251(Task.Statement2) &&
        Statement[2] == WideFromWindows1251(Task.Statement3))
      Exercise.Kind = static_cast<int>(I) + 1;
  }
  Check(Exercise.Kind != 0, "the statement " + Shown(Statement[0]) + " / " + Shown(Statement[1]) + " / " +
                                Shown(Statement[2]) + " is none of the exercises'");
  const drill::TExercise& Task = Exercises.Exercises[static_cast<std::size_t>(Exercise.Kind - 1)];
  const int LineCount = static_cast<int>(Task.Lines.size());

  for (int Row = 0; Row < drill::GridRows; ++Row) {
    Exercise.Lines.push_back(Row < LineCount ? WideFromWindows1251(Task.Lines[static_cast<std::size_t>(Row)]) : L"");
    int BlanksInLine = 0;
    for (int Col = 0; Col < drill::GridColumns; ++Col) {
      const TCell Cell{Col, Row};
      const std::wstring Shows = Window.Cell(Col, Row);
      const std::wstring Expected = Exercise.CharAt(Cell);
      if (!Expected.empty() && Shows == BlankText && Expected != BlankText) {
        Check(Row > 0 || Col < FirstLineBlankRange,
              "line 1 has its blank at " + Shown(Cell) + ", outside its first seven characters");
        Exercise.Blanks.push_back({Cell, Expected[0]});
        ++BlanksInLine;
        continue;
      }
      Check(Shows == Expected, "exercise " + std::to_string(Exercise.Kind) + ": cell " + Shown(Cell) + " shows " +
                                   Shown(Shows) + " where " + Shown(Expected) + " belongs");
    }
    Check(Row >= LineCount || BlanksInLine == 1,
          "line " + std::to_string(Row + 1) + " has " + std::to_string(BlanksInLine) + " blanks instead of one");
  }
  return Exercise;
}
