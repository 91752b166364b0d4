// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// The program's icon from its resources, at the size the system shows it: the big one for the taskbar and Alt+Tab,
// the small one for title bars. Each is drawn at its own size.
HICON ProgramIcon(HINSTANCE Instance, bool Small);
