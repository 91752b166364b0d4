// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <vector>

// What the screen shows of a window's client area, read back through GDI: for checking colours where they
// belong.
class TScreenPicture {
 public:
  explicit TScreenPicture(HWND Window);

  // Pixels of exactly that colour within the rectangle (left, top, width, height in the client area).
  int Count(COLORREF Color, const RECT& Area) const;

 private:
  int Width = 0;
  int Height = 0;
  std::vector<RGBQUAD> Pixels;
};
