// SPDX-License-Identifier: MIT
#pragma once

// Program start: shows Form1 and runs the event loop until the window is closed. The application object must exist.
int RunForm1();
