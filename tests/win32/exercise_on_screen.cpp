// SPDX-License-Identifier: MIT
#include "exercise_on_screen.h"

#include "catalogue.h"
#include "charset.h"
#include "controls.h"
#include "win32_text.h"

namespace {
// Recognises the exercise on screen by its three statement labels and then compares the whole grid
// with that exercise's program. ReadExercise derives a blank rule from each source line, walks the
// row's cells, and records each blank together with the character it hides. A mismatch between
// grid and program throws through Check, so a returned result describes a grid that matched
// throughout.
constexpr std::size_t FirstLineBlankRange = 7;
const std::wstring BlankText = L"_";

bool HasHideable(const std::string& Line) {
  for (const char C : Line)
    if (drill::IsHideable(static_cast<std::uint8_t>(C))) return true;
  return false;
}

// How many blanks a line shows, and before which column they fall: a line with nothing to hide shows none, and the
// first line keeps its blank among its first seven characters where it has something to hide there.
struct TBlankRule {
  int Blanks;
  std::size_t BeforeCol;
};

// For a first line "program p;" with something to hide in "program", the rule is {1, 7}: one
// blank, in columns 0 to 6. If those seven characters hold nothing to hide, the blank may fall
// anywhere in the line.
TBlankRule BlankRuleOf(const std::string& Line, bool First) {
  if (!HasHideable(Line)) return {0, 0};
  const bool InFirstSeven = First && HasHideable(Line.substr(0, FirstLineBlankRange));
  return {1, InFirstSeven ? FirstLineBlankRange : Line.size()};
}
}  // namespace

// The row must be one already in Lines; only the column may lie past the end.
std::wstring TExerciseOnScreen::CharAt(TCell Cell) const {
  const std::wstring& Line = Lines[static_cast<std::size_t>(Cell.Row)];
  return static_cast<std::size_t>(Cell.Col) < Line.size() ? Line.substr(static_cast<std::size_t>(Cell.Col), 1) : L"";
}

TExerciseOnScreen ReadExercise(const TDrillWindow& Window, const drill::TExerciseSet& Exercises) {
  const std::wstring Statement[3] = {TDrillWindow::Text(Window.Label2), TDrillWindow::Text(Window.Label3),
                                     TDrillWindow::Text(Window.Label4)};
  // Kind counts from 1, which leaves 0 to mean that no statement matched.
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
    // Rows below the program's last line are compared with an empty line, so leftover text there
    // fails too.
    const std::string Source = Row < LineCount ? Task.Lines[static_cast<std::size_t>(Row)] : "";
    const TBlankRule Rule = BlankRuleOf(Source, Row == 0);
    // Added before the columns are walked, because CharAt looks the row up in Lines.
    Exercise.Lines.push_back(WideFromWindows1251(Source));
    int BlanksInLine = 0;
    for (int Col = 0; Col < drill::GridColumns; ++Col) {
      const TCell Cell{Col, Row};
      const std::wstring Shows = Window.Cell(Col, Row);
      const std::wstring Expected = Exercise.CharAt(Cell);
      // An underscore that belongs to the program is no blank; it falls through to the plain
      // comparison.
      if (!Expected.empty() && Shows == BlankText && Expected != BlankText) {
        Check(static_cast<std::size_t>(Col) < Rule.BeforeCol,
              "line " + std::to_string(Row + 1) + " has a blank at " + Shown(Cell) + ", where none may fall");
        // Blanks are gathered row by row from the left, so the first one lies in the topmost line
        // that has any.
        Exercise.Blanks.push_back({Cell, Expected[0]});
        ++BlanksInLine;
        continue;
      }
      Check(Shows == Expected, "exercise " + std::to_string(Exercise.Kind) + ": cell " + Shown(Cell) + " shows " +
                                   Shown(Shows) + " where " + Shown(Expected) + " belongs");
    }
    Check(BlanksInLine == Rule.Blanks, "line " + std::to_string(Row + 1) + " has " + std::to_string(BlanksInLine) +
                                           " blanks instead of " + std::to_string(Rule.Blanks));
  }
  return Exercise;
}
