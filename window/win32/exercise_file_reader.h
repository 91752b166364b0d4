// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "exercise_file.h"

// Where the Windows program finds a teacher's exercises, and how it reads them; paths in UTF-16, as Windows names
// files, so that Cyrillic letters in a folder's name play no part.

// exercises.txt in the program's own folder, where a teacher copies it with the unzipped program. Empty when there
// is no such file.
std::wstring DefaultExerciseFilePath();

// Reads and checks the file at Path. What keeps it from being read (missing, not allowed, a folder, a device, too
// large) is a fault of its own.
drill::TExerciseFile ReadExerciseFileAt(const std::wstring& Path, drill::TFileOrigin Origin);
