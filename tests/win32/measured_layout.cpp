// SPDX-License-Identifier: MIT
#include "measured_layout.h"

namespace {

// Exclusive limit in pixels: CellEdge clicks at distances 1 to 199, so a cell of 200 or more is
// not found.
constexpr int FarthestProbe = 200;

// Box comes from TDrillWindow::Bounds, whose right and bottom hold the width and the height, not
// the far edges.
void AddBounds(TMeasuredLayout& Layout, const char* Name, const RECT& Box, bool WithSize) {
  Layout.Lengths.push_back({std::string(Name) + " left", Box.left});
  Layout.Lengths.push_back({std::string(Name) + " top", Box.top});
  if (!WithSize) return;
  Layout.Lengths.push_back({std::string(Name) + " width", Box.right});
  Layout.Lengths.push_back({std::string(Name) + " height", Box.bottom});
}

// The first distance from the grid's first cell, across or down, at which a click lands in the next cell.
int CellEdge(const TDrillWindow& Window, bool Across) {
  // Makes column and row 0 current, so the first nonzero reading can only come from one of the
  // clicks below.
  Window.Select({0, 0});
  for (int At = 1; At < FarthestProbe; ++At) {
    // The other coordinate stays at 1, inside the first row or column, so only the probed
    // direction can change.
    const LPARAM Point = Across ? MAKELPARAM(At, 1) : MAKELPARAM(1, At);
    SendMessageW(Window.Grid, WM_LBUTTONDOWN, MK_LBUTTON, Point);
    SendMessageW(Window.Grid, WM_LBUTTONUP, 0, Point);
    const TCell Current = Window.Current();
    if ((Across ? Current.Col : Current.Row) != 0) return At;
  }
  // Zero stands for "no edge found"; a real edge is at least 1.
  return 0;
}

}  // namespace

// Reads the controls before restoring the window, then scrolls the restored window, whose client
// area can move.
TMeasuredLayout MeasureLayout(const TDrillWindow& Window) {
  TMeasuredLayout Layout;
  AddBounds(Layout, "Label1", Window.Bounds(Window.Label1), true);
  AddBounds(Layout, "Label2", Window.Bounds(Window.Label2), false);
  AddBounds(Layout, "Label3", Window.Bounds(Window.Label3), false);
  AddBounds(Layout, "Label4", Window.Bounds(Window.Label4), false);
  AddBounds(Layout, "Label5", Window.Bounds(Window.Label5), false);
  AddBounds(Layout, "StringGrid1", Window.Bounds(Window.Grid), true);
  AddBounds(Layout, "Memo1", Window.Bounds(Window.Memo), true);
  Layout.StatementLineHeight = Window.Bounds(Window.Label2).bottom;
  Layout.Lengths.push_back({"cell width", CellEdge(Window, true)});
  // The search across has left column 1 current; CellEdge selects the first cell again before it
  // searches down.
  Layout.Lengths.push_back({"cell height", CellEdge(Window, false)});

  if (IsZoomed(Window.Form)) SendMessageW(Window.Form, WM_SYSCOMMAND, SC_RESTORE, 0);
  RECT Restored{};
  GetWindowRect(Window.Form, &Restored);
  Layout.Lengths.push_back({"restored window left", Restored.left});
  Layout.Lengths.push_back({"restored window top", Restored.top});
  // GetWindowRect gives screen edges, so the size is a difference here, unlike with Bounds.
  Layout.Lengths.push_back({"restored window width", Restored.right - Restored.left});
  Layout.Lengths.push_back({"restored window height", Restored.bottom - Restored.top});

  SendMessageW(Window.Form, WM_VSCROLL, SB_TOP, 0);
  const LONG Top = Window.Bounds(Window.Label1).top;
  SendMessageW(Window.Form, WM_VSCROLL, SB_LINEDOWN, 0);
  // Scrolling down moves the label up: a top going from 8 to -2 gives 10.
  Layout.Lengths.push_back({"a line of scrolling", Top - Window.Bounds(Window.Label1).top});
  SendMessageW(Window.Form, WM_VSCROLL, SB_TOP, 0);
  return Layout;
}
