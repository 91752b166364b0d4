// SPDX-License-Identifier: MIT
#include "grid_view.h"

#include <algorithm>

#include "controls.h"

namespace drill::layout {
namespace {

// A single line on each side.
constexpr int GridBorders = 2;

// Size stays as laid out until the cells outnumber those in view: 27 columns keep the width of
// 550, while 30 give 30 * 20 + 2 = 602.
int Grown(int Size, int Cells, int CellsInView, int CellSize) {
  return Cells > CellsInView ? Cells * CellSize + GridBorders : Size;
}

}  // namespace

TGridView GridViewOf(const TExerciseSet& Set) {
  TGridView View{GridColumnsInView, GridRowsInView};
  for (const TExercise& Exercise : Set.Exercises) {
    View.Rows = std::max(View.Rows, static_cast<int>(Exercise.Lines.size()));
    for (const std::string& Line : Exercise.Lines) View.Columns = std::max(View.Columns, static_cast<int>(Line.size()));
  }
  // The maxima start from the window's own view, so short programs or an empty set never shrink
  // it; this caps the other end.
  return {std::min(View.Columns, GridColumns), std::min(View.Rows, GridRows)};
}

TBounds GridBoundsOf(TGridView View) {
  return {GridBounds.Left, GridBounds.Top, Grown(GridBounds.Width, View.Columns, GridColumnsInView, GridColWidth),
          Grown(GridBounds.Height, View.Rows, GridRowsInView, GridRowHeight)};
}

TPoint Label5PositionOf(TGridView View) {
  // Only the width counts: a grid grown from 550 to 602 moves the verdict from 639 to 691.
  return {Label5Position.Left + GridBoundsOf(View).Width - GridBounds.Width, Label5Position.Top};
}

}  // namespace drill::layout
