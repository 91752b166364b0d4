// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "results_door.h"

// Program start: where the set in use asks for the pupil's name, asks it first (kept as drill::PupilName(); closing
// the question ends the program with 0 and no run), then shows Form1 and runs the event loop until the window is
// closed. The application object must exist. Each run leaves its record in Results, where there is a place for them.
int RunForm1(std::optional<drill::results::TResultsPlace> Results);
