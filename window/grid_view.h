// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue.h"
#include "form_layout.h"

// The grid as large as the programs of the set in use: the window's own 27 x 16 cells in view, or, for a set with a
// longer line or a longer program, every line and every row of its programs whole, up to the grid's 40 x 20. The
// verdict then stands as far to the right of the wider grid as it stands of the grid of the window's own layout.
namespace drill::layout {

// Whole cells in view.
struct TGridView {
  int Columns, Rows;
};

TGridView GridViewOf(const TExerciseSet& Set);
TBounds GridBoundsOf(TGridView View);
TPoint Label5PositionOf(TGridView View);

}  // namespace drill::layout
