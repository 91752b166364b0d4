// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "results_door.h"

// Program start: shows Form1 and runs the event loop until the window is closed. The application object must exist.
// Each run leaves its record in Results, where there is a place for them.
int RunForm1(std::optional<drill::results::TResultsPlace> Results);
