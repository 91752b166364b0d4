// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <algorithm>

#include "form_layout.h"

// The layout's pixels are those of a screen of 96 dots per inch. On a finer screen every length grows with the
// resolution, rounded to whole pixels so that lines and text stay crisp; at 96 it stays exactly as laid out.
class TDpiScale {
 public:
  static constexpr int LayoutDpi = 96;

  // An unknown resolution (0) is taken as the layout's; any other is held to what screens have, from half the
  // layout's to ten times it, so that no message can make the window grow beyond reason.
  explicit TDpiScale(int Dpi = LayoutDpi)
      : ScreenDpi(Dpi > 0 ? std::clamp(Dpi, LayoutDpi / 2, LayoutDpi * 10) : LayoutDpi) {}

  int Dpi() const { return ScreenDpi; }
  int operator()(int LayoutPixels) const { return MulDiv(LayoutPixels, ScreenDpi, LayoutDpi); }
  drill::layout::TBounds operator()(const drill::layout::TBounds& Bounds) const {
    return {(*this)(Bounds.Left), (*this)(Bounds.Top), (*this)(Bounds.Width), (*this)(Bounds.Height)};
  }
  drill::layout::TFontSpec operator()(const drill::layout::TFontSpec& Font) const {
    return {Font.Family, (*this)(Font.PixelHeight), Font.Color};
  }

 private:
  int ScreenDpi;
};

using TGetDpiForWindow = UINT(WINAPI*)(HWND);

// The resolution a window is shown at: its monitor's where the system tells it (Windows 10 and later), else the
// system's, which is the screen's on Windows 7 and 8.
int WindowDpi(HWND Window);
// The same with the system's GetDpiForWindow given, or none as on Windows 7 and 8.
int WindowDpi(HWND Window, TGetDpiForWindow GetDpi);
