// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <vector>

// What the screen shows of a window's client area or of another part of the screen, read back through GDI: for
// checking colours where they belong.
class TScreenPicture {
 public:
  explicit TScreenPicture(HWND Window);
  // A rectangle of the screen, in screen coordinates; its own left and top are then 0, 0.
  explicit TScreenPicture(const RECT& Area);

  // Pixels of exactly that colour within the rectangle (left, top, width, height in the client area).
  int Count(COLORREF Color, const RECT& Area) const;
  // The smallest rectangle (left, top, width, height) holding every pixel of that colour within the area; empty
  // when there is none.
  RECT Extent(COLORREF Color, const RECT& Area) const;
  // The same for every pixel of another colour than the background: where something is drawn, smoothed edges
  // included.
  RECT ExtentOnBackground(COLORREF Background, const RECT& Area) const;

 private:
  template <class TIs, class TVisit>
  void ForEachWhere(TIs Is, const RECT& Area, TVisit Visit) const;
  template <class TIs>
  RECT ExtentWhere(TIs Is, const RECT& Area) const;

  int Width = 0;
  int Height = 0;
  std::vector<RGBQUAD> Pixels;
};
