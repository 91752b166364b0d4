// SPDX-License-Identifier: MIT
#include "dpi_scale.h"

namespace {

// Looked up at run time: Windows 7 has no such function, and the program must still start there.
TGetDpiForWindow GetDpiForWindowIfAny() {
  const HMODULE User32 = GetModuleHandleW(L"user32.dll");
  if (!User32) return nullptr;
  // Through the one function type that GCC lets stand for any other.
  return reinterpret_cast<TGetDpiForWindow>(reinterpret_cast<void (*)()>(GetProcAddress(User32, "GetDpiForWindow")));
}

}  // namespace

int WindowDpi(HWND Window) {
  static const TGetDpiForWindow GetDpi = GetDpiForWindowIfAny();
  return WindowDpi(Window, GetDpi);
}

int WindowDpi(HWND Window, TGetDpiForWindow GetDpi) {
  if (GetDpi && Window)
    if (const UINT Dpi = GetDpi(Window)) return static_cast<int>(Dpi);
  const HDC Screen = GetDC(nullptr);
  const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
  ReleaseDC(nullptr, Screen);
  return Dpi;
}
