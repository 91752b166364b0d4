// SPDX-License-Identifier: MIT
#include "screen_picture.h"

#include <algorithm>

namespace {
// Copies a rectangle of the screen into memory once, at construction, and answers questions about
// colours from that copy, so later drawing is not seen. A window's client area is first turned
// into screen coordinates and then goes the way of any other rectangle. Counting and both extents
// run through ForEachWhere, which clips the area to the picture and hands each matching position
// to a visitor.
RECT ClientOnScreen(HWND Window) {
  RECT Client{};
  GetClientRect(Window, &Client);
  MapWindowPoints(Window, HWND_DESKTOP, reinterpret_cast<POINT*>(&Client), 2);
  return Client;
}
}  // namespace

TScreenPicture::TScreenPicture(HWND Window) : TScreenPicture(ClientOnScreen(Window)) {}

TScreenPicture::TScreenPicture(const RECT& Area) {
  const POINT Origin{Area.left, Area.top};
  Width = Area.right - Area.left;
  Height = Area.bottom - Area.top;
  Pixels.resize(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));

  BITMAPINFO Format{};
  Format.bmiHeader.biSize = sizeof Format.bmiHeader;
  Format.bmiHeader.biWidth = Width;
  Format.bmiHeader.biHeight = -Height;  // top row first
  Format.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel fills one RGBQUAD and rows need no padding, so Pixels is filled directly
  // and indexed as Y * Width + X.
  Format.bmiHeader.biBitCount = 32;
  Format.bmiHeader.biCompression = BI_RGB;
  const HDC Screen = GetDC(nullptr);
  const HDC Memory = CreateCompatibleDC(Screen);
  const HBITMAP Bitmap = CreateCompatibleBitmap(Screen, Width, Height);
  const HGDIOBJ Old = SelectObject(Memory, Bitmap);
  BitBlt(Memory, 0, 0, Width, Height, Screen, Origin.x, Origin.y, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context, so it is taken out
  // first.
  SelectObject(Memory, Old);
  GetDIBits(Memory, Bitmap, 0, static_cast<UINT>(Height), Pixels.data(), &Format, DIB_RGB_COLORS);
  DeleteObject(Bitmap);
  DeleteDC(Memory);
  ReleaseDC(nullptr, Screen);
}

template <class TIs, class TVisit>
void TScreenPicture::ForEachWhere(TIs Is, const RECT& Area, TVisit Visit) const {
  // Area.right is a width here: left 90 and width 20 in a picture 100 wide stop at min(100, 110) =
  // 100.
  const int Right = std::min<int>(Width, Area.left + Area.right);
  const int Bottom = std::min<int>(Height, Area.top + Area.bottom);
  for (int Y = std::max(0, static_cast<int>(Area.top)); Y < Bottom; ++Y)
    for (int X = std::max(0, static_cast<int>(Area.left)); X < Right; ++X) {
      const RGBQUAD& Pixel = Pixels[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(X)];
      if (Is(RGB(Pixel.rgbRed, Pixel.rgbGreen, Pixel.rgbBlue))) Visit(X, Y);
    }
}

int TScreenPicture::Count(COLORREF Color, const RECT& Area) const {
  int Found = 0;
  ForEachWhere([Color](COLORREF Pixel) { return Pixel == Color; }, Area, [&](int, int) { ++Found; });
  return Found;
}

RECT TScreenPicture::Extent(COLORREF Color, const RECT& Area) const {
  return ExtentWhere([Color](COLORREF Pixel) { return Pixel == Color; }, Area);
}

RECT TScreenPicture::ExtentOnBackground(COLORREF Background, const RECT& Area) const {
  return ExtentWhere([Background](COLORREF Pixel) { return Pixel != Background; }, Area);
}

template <class TIs>
RECT TScreenPicture::ExtentWhere(TIs Is, const RECT& Area) const {
  // An inside-out box, so that the first match sets all four sides; a right side still at -1 means
  // no match.
  RECT Box{Width, Height, -1, -1};
  ForEachWhere(Is, Area, [&](int X, int Y) {
    Box = {std::min<LONG>(Box.left, X), std::min<LONG>(Box.top, Y), std::max<LONG>(Box.right, X),
           std::max<LONG>(Box.bottom, Y)};
  });
  if (Box.right < 0) return {0, 0, 0, 0};
  // The sides found are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
  return {Box.left, Box.top, Box.right - Box.left + 1, Box.bottom - Box.top + 1};
}
