// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "language.h"

// Puts in use the set the window plays: the named file's, else the default place's, else none (the built-in five).
// False when a file is there but cannot be played: its faults are said on standard error for a terminal, and in a
// dialog where there is a screen to show one. The application object must exist.
bool UseExercisesOf(const std::string& Named, drill::TLanguage Language);
