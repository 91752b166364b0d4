// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "drill_window.h"

// The window's lengths in pixels as seen from outside: where its controls lie and how large they are, the grid's
// cell size as a click finds it, the restored window, and how far a line of scrolling moves the client area.
struct TLength {
  std::string Name;
  int Pixels;
};

struct TMeasuredLayout {
  std::vector<TLength> Lengths;
  // Label2's height: the height of a line of the statement font, whose rounding depends on the font.
  int StatementLineHeight = 0;
  // How high the grid's text is on screen, which depends on the font (filled in by whoever reads the screen).
  int GridTextHeight = 0;
};

// Leaves the window restored, scrolled back to its origin, with another current cell.
TMeasuredLayout MeasureLayout(const TDrillWindow& Window);
