// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "exercise_file.h"

// Where the Linux program finds a teacher's exercises, and how it reads them.

// The first exercise file of the configuration folders, the user's ($XDG_CONFIG_HOME, ~/.config) before the
// system's ($XDG_CONFIG_DIRS, /etc/xdg): "pascal-drill/exercises.txt" in each. Empty when there is none.
std::string DefaultExerciseFilePath();

// Reads and checks the file at Path. What keeps it from being read (missing, not allowed, a folder, a device, too
// large) is a fault of its own; a FIFO or a device is never opened for reading, so nothing can hang here.
drill::TExerciseFile ReadExerciseFileAt(const std::string& Path, drill::TFileOrigin Origin);
