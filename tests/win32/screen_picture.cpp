// SPDX-License-Identifier: MIT
#include "screen_picture.h"

#include <algorithm>

TScreenPicture::TScreenPicture(HWND Window) {
  RECT Client{};
  GetClientRect(Window, &Client);
  POINT Origin{0, 0};
  ClientToScreen(Window, &Origin);
  Width = Client.right;
  Height = Client.bottom;
  Pixels.resize(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));

  BITMAPINFO Format{};
  Format.bmiHeader.biSize = sizeof Format.bmiHeader;
  Format.bmiHeader.biWidth = Width;
  Format.bmiHeader.biHeight = -Height;  // top row first
  Format.bmiHeader.biPlanes = 1;
  Format.bmiHeader.biBitCount = 32;
  Format.bmiHeader.biCompression = BI_RGB;
  const HDC Screen = GetDC(nullptr);
  const HDC Memory = CreateCompatibleDC(Screen);
  const HBITMAP Bitmap = CreateCompatibleBitmap(Screen, Width, Height);
  const HGDIOBJ Old = SelectObject(Memory, Bitmap);
  BitBlt(Memory, 0, 0, Width, Height, Screen, Origin.x, Origin.y, SRCCOPY);
  SelectObject(Memory, Old);
  GetDIBits(Memory, Bitmap, 0, static_cast<UINT>(Height), Pixels.data(), &Format, DIB_RGB_COLORS);
  DeleteObject(Bitmap);
  DeleteDC(Memory);
  ReleaseDC(nullptr, Screen);
}

int TScreenPicture::Count(COLORREF Color, const RECT& Area) const {
  int Found = 0;
  const int Right = std::min<int>(Width, Area.left + Area.right);
  const int Bottom = std::min<int>(Height, Area.top + Area.bottom);
  for (int Y = std::max(0, static_cast<int>(Area.top)); Y < Bottom; ++Y)
    for (int X = std::max(0, static_cast<int>(Area.left)); X < Right; ++X) {
      const RGBQUAD& Pixel = Pixels[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(X)];
      Found += RGB(Pixel.rgbRed, Pixel.rgbGreen, Pixel.rgbBlue) == Color;
    }
  return Found;
}
