// SPDX-License-Identifier: MIT
// Exits with the resolution that the Windows program takes for a window of its own where the system has no
// GetDpiForWindow, as on Windows 7 and 8. check-dpi-layout starts it at each resolution it sets for Wine.

#include <windows.h>

#include "dpi_scale.h"

int wmain() {
  // What the program's manifest asks of Windows 7 and 8: to be told the system's resolution, not to be scaled.
  SetProcessDPIAware();
  const HWND Window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const int Dpi = WindowDpi(Window, nullptr);
  DestroyWindow(Window);
  return Dpi;
}
