// SPDX-License-Identifier: MIT
// Checks the Windows program's icon as Explorer reads it from the file: one icon with an image for each size
// Windows shows (16, 32, 48 and 256 pixels), each loading at its size and each the desktop icon's teal grid.
//
// Usage: check-icon [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program_beside.h"
#include "program_resources.h"
#include "resource_ids.h"

namespace {

bool Fail(const std::string& Message) {
  std::printf("FAILED: %s\n", Message.c_str());
  return false;
}

// Pixels of the teal of the desktop icon's background in an icon's colour image.
int TealPixels(HICON Icon, int Size) {
  ICONINFO Info{};
  if (!GetIconInfo(Icon, &Info)) return 0;
  BITMAPINFO Format{};
  Format.bmiHeader = {sizeof Format.bmiHeader, Size, -Size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<RGBQUAD> Pixels(static_cast<std::size_t>(Size * Size));
  const HDC Dc = GetDC(nullptr);
  const int Rows = GetDIBits(Dc, Info.hbmColor, 0, static_cast<UINT>(Size), Pixels.data(), &Format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, Dc);
  DeleteObject(Info.hbmColor);
  DeleteObject(Info.hbmMask);
  int Teal = 0;
  for (const RGBQUAD& Pixel : Pixels) Teal += Pixel.rgbRed == 0 && Pixel.rgbGreen == 128 && Pixel.rgbBlue == 128;
  return Rows == Size ? Teal : 0;
}

// The icon group holds one image of each size Windows shows, and each is the teal picture, mostly background.
bool CheckIcon(const TProgramResources& Resources) {
  const std::string Group = Resources.Bytes(MAKEINTRESOURCEW(PROGRAM_ICON_ID), RT_GROUP_ICON);
  constexpr std::size_t HeaderSize = 6;
  constexpr std::size_t EntrySize = 14;
  if (Group.size() < HeaderSize) return Fail("the program has no icon");
  const auto Byte = [&Group](std::size_t At) { return static_cast<unsigned char>(Group[At]); };
  const std::size_t Count = Byte(4) | Byte(5) << 8;
  if (Group.size() < HeaderSize + Count * EntrySize) return Fail("the icon's directory is cut short");
  std::vector<int> Sizes;
  for (std::size_t I = 0; I < Count; ++I) {
    const std::size_t Entry = HeaderSize + I * EntrySize;
    const int Size = Byte(Entry) == 0 ? 256 : Byte(Entry);  // 0 stands for 256
    const int Id = Byte(Entry + 12) | Byte(Entry + 13) << 8;
    std::string Bits = Resources.Bytes(MAKEINTRESOURCEW(Id), RT_ICON);
    const HICON Icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(Bits.data()), static_cast<DWORD>(Bits.size()),
                                                TRUE, 0x00030000, Size, Size, LR_DEFAULTCOLOR);
    if (!Icon) return Fail("the icon's " + std::to_string(Size) + " px image does not load");
    const int Teal = TealPixels(Icon, Size);
    DestroyIcon(Icon);
    if (Teal < Size * Size / 4)
      return Fail("the icon's " + std::to_string(Size) + " px image is not the teal grid (" + std::to_string(Teal) +
                  " teal pixels)");
    Sizes.push_back(Size);
  }
  if (Sizes != std::vector<int>{16, 32, 48, 256}) {
    std::string Listed;
    for (int Size : Sizes) Listed += " " + std::to_string(Size);
    return Fail("the icon's sizes are" + Listed + " instead of 16 32 48 256");
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const TProgramResources Resources(argc > 1 ? argv[1] : ProgramBesideThis());
  if (!CheckIcon(Resources)) return 1;
  std::printf("the program's icon has its images of 16, 32, 48 and 256 px\n");
  return 0;
}
