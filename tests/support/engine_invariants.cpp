// SPDX-License-Identifier: MIT
#include "engine_invariants.h"

#include <array>
#include <cstdint>

#include "answer_check.h"
#include "catalogue.h"
#include "charset.h"
#include "controls.h"
#include "practice_run.h"
#include "recording_window.h"

namespace {

// The UTF-8 text of every Windows-1251 character, made once: the checks run after every event.
const std::string& Utf8Of(std::uint8_t Code) {
  // The lambda runs on the first call only; later calls just index the finished table.
  static const std::array<std::string, 256> Texts = [] {
    std::array<std::string, 256> Table;
    for (int C = 0; C < 256; ++C) Table[C] = Utf8(std::string(1, static_cast<char>(C)));
    return Table;
  }();
  return Texts[Code];
}

std::string At(int Line, int Position) {
  return "line " + std::to_string(Line) + ", position " + std::to_string(Position);
}

std::string CellName(int Col, int Row) { return "cell " + std::to_string(Col) + ", " + std::to_string(Row); }

}  // namespace

std::string LinesFault() {
  // Counted here independently of CountSolvedLines, so that the two totals can be compared at the
  // end.
  int LinesWithoutBlank = 0;
  for (int Line = 1; Line <= drill::MaxLines; ++Line) {
    const drill::TProgramLine& Shown = drill::ShownLines[Line];
    const drill::TProgramLine& Source = drill::SourceLines[Line];
    // Lengths come first, because the loop below reads both lines up to the source's length.
    if (Shown.Length != Source.Length)
      return "line " + std::to_string(Line) + " is " + std::to_string(Shown.Length) + " long, its source " +
             std::to_string(Source.Length);
    // A line past LineCount must be empty in the source, and by the check above in the working
    // copy too.
    if (Line > drill::LineCount && Source.Length != 0) return "line " + std::to_string(Line) + " below the program";
    int Blanks = 0;
    for (int Position = 1; Position <= Source.Length; ++Position) {
      const std::uint8_t Code = Shown.Char(Position);
      // An equal character is no blank; any other must be the mark, standing over a character that
      // may be hidden.
      if (Code == Source.Char(Position)) continue;
      if (Code != drill::BlankMark) return At(Line, Position) + " holds code " + std::to_string(Code);
      if (!drill::IsBlankable(Source.Char(Position))) return At(Line, Position) + " hides a character never hidden";
      ++Blanks;
    }
    if (Blanks > 1) return "line " + std::to_string(Line) + " has " + std::to_string(Blanks) + " blanks";
    // Empty lines past the program have no blanks either, so LineCount keeps them out of the
    // total.
    if (Line <= drill::LineCount && Blanks == 0) ++LinesWithoutBlank;
  }
  // With 5 program lines and a blank in 2 of them, only a count of 3 passes.
  const int Solved = drill::CountSolvedLines();
  if (Solved < 0 || Solved > drill::LineCount || Solved != LinesWithoutBlank)
    return std::to_string(Solved) + " lines counted solved, " + std::to_string(LinesWithoutBlank) +
           " without a blank, of " + std::to_string(drill::LineCount);
  return {};
}

std::string CellsFault(const TGridTexts& Cells) {
  // Goes row by row and stops at the first fault, so the text names the topmost broken cell.
  for (int Row = 0; Row < drill::GridRows; ++Row)
    for (int Col = 0; Col < drill::GridColumns; ++Col)
      if (std::string Fault = CellFault(Cells, Col, Row); !Fault.empty()) return Fault;
  return {};
}

std::string CellFault(const TGridTexts& Cells, int Col, int Row) {
  static const std::string BlankCell = drill::BlankText;
  const std::string& Cell = Cells[Col][Row];
  const bool Blank = Cell == BlankCell;
  const int Line = Row + 1;
  const int Position = Col + 1;
  // The line is tested first, so SourceLines is read only for a line inside the program.
  if (Line > drill::LineCount || Position > drill::SourceLines[Line].Length) {
    if (!Cell.empty() && !Blank) return CellName(Col, Row) + ", outside the program, shows \"" + Cell + "\"";
    return {};
  }
  const std::uint8_t Code = drill::ShownLines[Line].Char(Position);
  // "_" passes over any character. Over a blank mark nothing else does, not even the mark's own
  // text, hence the separate test of Code.
  if (!Blank && (Code == drill::BlankMark || Cell != Utf8Of(Code)))
    return CellName(Col, Row) + " shows \"" + Cell + "\" for code " + std::to_string(Code);
  return {};
}
