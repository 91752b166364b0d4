// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "controls.h"

// What holds after every event, whatever the student does. Each check returns what broke, or "" when all holds.

// The working copy differs from the program only by blank marks over characters that may be hidden, at most one a
// line, and CountSolvedLines counts exactly the lines without one.
std::string LinesFault();

// A cell of the program shows its character in the working copy or "_", and always "_" over a blank mark; every
// other cell shows nothing or "_".
using TGridTexts = std::array<std::array<std::string, drill::GridRows>, drill::GridColumns>;  // [Col][Row], UTF-8
std::string CellsFault(const TGridTexts& Cells);
// The same for one cell.
std::string CellFault(const TGridTexts& Cells, int Col, int Row);
