// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>

#include "charset.h"
#include "engine_state.h"

namespace {

using drill::SourceLines;

// Loads each of the five kinds of task straight into the engine's global buffers and compares
// statements, line counts, line lengths and character codes with tables written out here. The
// engine state is reset before each test, because LoadTask leaves lines beyond the task's own as
// they were and one test's text could otherwise show in the next. The last two tests pin down that
// partial writing, for a whole task and for a single line.
class Catalogue : public ::testing::Test {
 protected:
  Catalogue() { ResetEngineState(); }
};

TEST_F(Catalogue, StatementsAndLineCountsOfEveryKind) {
  const std::string Format = "Формат вывода: всего 7 позиций; 2 десятичных знака.";
  struct Expected {
    std::string Line1, Line2, Line3;
    int LineCount;
  };
  // Indexed by Kind - 1. Kind 4 alone has no output format: its second line is empty and its
  // statement goes on in the third.
  const std::array<Expected, 5> Kinds = {{
      {"Увеличить целое число  с в пять раз:", Format, "", 8},
      {"Уменьшить действительное число  с  на 7:", Format, "", 8},
      {"Определите целую  и дробную часть числа 57.234:", Format, "", 9},
      {"Определите результат целочисленного деления 27 на a=4 и", "", "остаток от деления 27 на b=2.", 9},
      {"Определите квадрат числа 12 и корень из этого числа:", Format, "", 9},
  }};
  for (int Kind = 1; Kind <= 5; ++Kind) {
    const Expected& E = Kinds[Kind - 1];
    drill::LoadTask(Kind);
    EXPECT_EQ(Utf8(drill::StatementLine1), E.Line1) << "kind " << Kind;
    EXPECT_EQ(Utf8(drill::StatementLine2), E.Line2) << "kind " << Kind;
    EXPECT_EQ(Utf8(drill::StatementLine3), E.Line3) << "kind " << Kind;
    EXPECT_EQ(drill::LineCount, E.LineCount) << "kind " << Kind;
  }
}

TEST_F(Catalogue, LineLengthsOfEveryKind) {
  // One row for each kind, one column for each line. The closing 0 of the eight-line kinds only
  // fills the row and is never compared, as the loop stops at LineCount.
  const int Lengths[5][9] = {
      {16, 25, 5, 22, 10, 7, 19, 4, 0},     {16, 17, 5, 22, 10, 7, 19, 4, 0},
      {16, 17, 23, 5, 12, 11, 16, 19, 4},   {16, 23, 18, 5, 11, 11, 16, 15, 4},
      {16, 13, 23, 5, 10, 11, 16, 19, 4},
  };
  for (int Kind = 1; Kind <= 5; ++Kind) {
    drill::LoadTask(Kind);
    for (int Line = 1; Line <= drill::LineCount; ++Line)
      EXPECT_EQ(SourceLines[Line].Length, Lengths[Kind - 1][Line - 1]) << "kind " << Kind << " line " << Line;
  }
}

// Some Cyrillic letters look just like Latin ones, such as с and c, so a mix-up cannot be seen in
// the text and the codes themselves are compared. In a line like у:=5*с; the Cyrillic letters
// stand at positions 1 and 6.
TEST_F(Catalogue, CyrillicLettersStandExactlyWhereTheyBelong) {
  using Place = std::tuple<int, int, int, int>;  // kind, line, position, Windows-1251 code
  std::set<Place> Expected;
  for (int Kind = 1; Kind <= 5; ++Kind) Expected.insert({Kind, 6, 1, 0xF3});  // у
  Expected.insert({1, 6, 6, 0xF1});                                          // с
  Expected.insert({2, 6, 4, 0xF1});
  Expected.insert({2, 2, 9, 0xF1});
  const int Vvedite[] = {0xE2, 0xE2, 0xE5, 0xE4, 0xE8, 0xF2, 0xE5};  // введите
  for (int Kind : {1, 2})
    for (int I = 0; I < 7; ++I) Expected.insert({Kind, 4, 10 + I, Vvedite[I]});

  std::set<Place> Found;
  for (int Kind = 1; Kind <= 5; ++Kind) {
    drill::LoadTask(Kind);
    for (int Line = 1; Line <= drill::LineCount; ++Line)
      for (int Position = 1; Position <= SourceLines[Line].Length; ++Position) {
        const int Code = SourceLines[Line].Char(Position);
        // Codes from 0x80 up are gathered with their place; those below must be printable, so a
        // stray tab or control code fails here.
        if (Code >= 0x80) Found.insert({Kind, Line, Position, Code});
        else EXPECT_GE(Code, 32) << "kind " << Kind << " line " << Line << " position " << Position;
      }
  }
  // Comparing whole sets catches both a missing Cyrillic letter and one that stands where a Latin
  // letter belongs.
  EXPECT_EQ(Found, Expected);
}

TEST_F(Catalogue, EveryLineHasACharacterToHideAndNoBlankMark) {
  for (int Kind = 1; Kind <= 5; ++Kind) {
    drill::LoadTask(Kind);
    for (int Line = 1; Line <= drill::LineCount; ++Line) {
      const drill::TProgramLine& L = SourceLines[Line];
      const int Range = Line == 1 ? 7 : L.Length;
      bool HasBlankable = false;
      for (int Position = 1; Position <= Range; ++Position) HasBlankable |= drill::IsBlankable(L.Char(Position));
      EXPECT_TRUE(HasBlankable) << "kind " << Kind << " line " << Line;
      // Covers the whole line, beyond Range as well, since a mark in the source text could not be
      // told from a hidden character.
      for (int Position = 1; Position <= L.Length; ++Position)
        EXPECT_NE(L.Char(Position), '^') << "kind " << Kind << " line " << Line;
    }
  }
}

TEST_F(Catalogue, LoadingWritesOnlyTheTasksOwnLines) {
  drill::LoadTask(3);
  SourceLines[9].Length = 0;  // as the run empties every line before loading
  SourceLines[12].Length = 3;
  drill::LoadTask(1);
  EXPECT_EQ(SourceLines[9].Length, 0);
  EXPECT_EQ(std::string(SourceLines[9].Chars.begin(), SourceLines[9].Chars.begin() + 4), "END.");
  EXPECT_EQ(SourceLines[12].Length, 3);
}

TEST_F(Catalogue, CopyLineCopiesOnlyTheLinesOwnCharacters) {
  drill::TProgramLine Source;
  Source.Length = 2;
  // Different fillings show how far the copy went: with a length of 2, the first four characters
  // become ssdd.
  Source.Chars.fill('s');
  drill::TProgramLine Dest;
  Dest.Chars.fill('d');
  drill::CopyLine(Dest, Source);
  EXPECT_EQ(Dest.Length, 2);
  EXPECT_EQ(std::string(Dest.Chars.begin(), Dest.Chars.begin() + 4), "ssdd");

  Source.Length = 200;  // a length past the line's room is capped
  drill::CopyLine(Dest, Source);
  EXPECT_EQ(Dest.Length, drill::MaxLineLength);
}

}  // namespace
