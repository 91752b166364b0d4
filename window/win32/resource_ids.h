// SPDX-License-Identifier: MIT
// The ids of the program's resources, shared by the resource script and the code: macros, as the resource compiler
// reads only the preprocessor's language.
#pragma once

// The program's icon; Explorer shows the first icon of a program, so it is the only one.
#define PROGRAM_ICON_ID 1
