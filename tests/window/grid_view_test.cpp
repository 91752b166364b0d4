// SPDX-License-Identifier: MIT
// The grid as large as a set's programs: the window's own layout for programs it shows whole, every cell of longer
// ones in view, and the verdict as far right of the grid as ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "controls.h"
#include "form_layout.h"
#include "grid_view.h"

namespace {

namespace layout = drill::layout;

// One exercise a program, each program as many lines as given, the longest of them Width characters.
drill::TExerciseSet SetOf(std::vector<std::vector<int>> Programs) {
  drill::TExerciseSet Set;
  // Each inner list is one program and each number in it one line's length: {5, 28} becomes a
  // program of two lines, 5 and 28 characters long.
  for (const std::vector<int>& Widths : Programs) {
    drill::TExercise Exercise;
    Exercise.Statement1 = "x";
    for (int Width : Widths) Exercise.Lines.push_back(std::string(static_cast<std::size_t>(Width), 'a'));
    Set.Exercises.push_back(Exercise);
  }
  return Set;
}

// A program whose lines are equally long: Lines(3, 10) gives {10, 10, 10}.
std::vector<int> Lines(int Count, int Width) { return std::vector<int>(static_cast<std::size_t>(Count), Width); }

// A set with the view, grid bounds and verdict position expected for it. The braces in the table
// are read in member order: columns then rows, and left, top, width, height.
struct TGrownCase {
  const char* Name;
  drill::TExerciseSet Set;
  layout::TGridView View;
  layout::TBounds Grid;
  layout::TPoint Label5;
};

void PrintTo(const TGrownCase& Case, std::ostream* Out) { *Out << Case.Name; }

class GridView : public ::testing::TestWithParam<TGrownCase> {};

TEST_P(GridView, IsAsLargeAsTheSetsProgramsNeed) {
  const TGrownCase& Case = GetParam();
  const layout::TGridView View = layout::GridViewOf(Case.Set);
  EXPECT_EQ(View.Columns, Case.View.Columns);
  EXPECT_EQ(View.Rows, Case.View.Rows);
  const layout::TBounds Grid = layout::GridBoundsOf(View);
  // Compared as vectors so that a failure prints all four numbers at once.
  EXPECT_EQ((std::vector<int>{Grid.Left, Grid.Top, Grid.Width, Grid.Height}),
            (std::vector<int>{Case.Grid.Left, Case.Grid.Top, Case.Grid.Width, Case.Grid.Height}));
  const layout::TPoint Label5 = layout::Label5PositionOf(View);
  EXPECT_EQ((std::vector<int>{Label5.Left, Label5.Top}), (std::vector<int>{Case.Label5.Left, Case.Label5.Top}));
}

// Expected sizes grow by 20 a column and 24 a row, plus 2 for the border, but never fall below 550
// by 400. So 28 columns need 28 * 20 + 2 = 562, while 27 would need only 542 and keep 550; 17 rows
// need 17 * 24 + 2 = 410. The last case takes its 40 columns from one exercise and its 20 rows
// from the other, as the two maxima are independent.
INSTANTIATE_TEST_SUITE_P(
    Sets, GridView,
    ::testing::Values(
        TGrownCase{"BuiltIn", drill::BuiltInExercises(), {27, 16}, {8, 128, 550, 400}, {639, 296}},
        TGrownCase{"AsLargeAsTheViewOfTheLayout", SetOf({Lines(16, 27)}), {27, 16}, {8, 128, 550, 400}, {639, 296}},
        TGrownCase{"OneCharacterWider", SetOf({Lines(3, 10), {5, 28}}), {28, 16}, {8, 128, 562, 400}, {651, 296}},
        TGrownCase{"OneLineLonger", SetOf({Lines(17, 5)}), {27, 17}, {8, 128, 550, 410}, {639, 296}},
        TGrownCase{"TheWidestAndTheLongestInTwoExercises", SetOf({Lines(2, 40), Lines(20, 3)}), {40, 20},
                   {8, 128, 802, 482}, {891, 296}}),
    [](const ::testing::TestParamInfo<TGrownCase>& Info) { return std::string(Info.param.Name); });

TEST(GrownGrid, ShowsEveryCellWholeWithTheVerdictClearOfItAtItsDistance) {
  // The distance in the window's own layout is the measure for all grown ones; with the numbers of
  // the built-in case it is 639 - (8 + 550) = 81.
  const int Gap = layout::Label5Position.Left - (layout::GridBounds.Left + layout::GridBounds.Width);
  // Runs through each pair of sizes from the layout's view up to the full grid, so that a rounding
  // or threshold error between the listed cases is found too.
  for (int Columns = drill::GridColumnsInView; Columns <= drill::GridColumns; ++Columns)
    for (int Rows = drill::GridRowsInView; Rows <= drill::GridRows; ++Rows) {
      const layout::TBounds Grid = layout::GridBoundsOf({Columns, Rows});
      // Inside a single-line border.
      EXPECT_GE(Grid.Width - 2, Columns * layout::GridColWidth) << Columns << " x " << Rows;
      EXPECT_GE(Grid.Height - 2, Rows * layout::GridRowHeight) << Columns << " x " << Rows;
      EXPECT_EQ(layout::Label5PositionOf({Columns, Rows}).Left - (Grid.Left + Grid.Width), Gap)
          << Columns << " x " << Rows;
    }
}

}  // namespace
