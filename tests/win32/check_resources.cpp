// SPDX-License-Identifier: MIT
// Checks the resources of the Windows program as Windows reads them: an application manifest that declares DPI
// awareness per monitor and Windows 7 and later; the program's icon at the four sizes Windows shows, drawn from the
// desktop icon; and a version resource in Russian with the project's version.
//
// Usage: check-resources [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "program_beside.h"
#include "resource_ids.h"

namespace {

constexpr const char* Windows7 = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}";
constexpr const char* Windows10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";

bool Fail(const std::string& Message) {
  std::printf("FAILED: %s\n", Message.c_str());
  return false;
}

std::string ResourceBytes(HMODULE Image, LPCWSTR Name, LPCWSTR Type) {
  const HRSRC Found = FindResourceW(Image, Name, Type);
  if (!Found) return {};
  const auto* Bytes = static_cast<const char*>(LockResource(LoadResource(Image, Found)));
  return std::string(Bytes, SizeofResource(Image, Found));
}

bool CheckManifest(HMODULE Image) {
  const std::string Manifest = ResourceBytes(Image, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  if (Manifest.empty()) return Fail("the program has no application manifest");
  // Per monitor where the system can, the system's resolution on Windows 7 and 8.
  for (const char* Wanted : {">true/pm</dpiAware>", ">PerMonitorV2, PerMonitor</dpiAwareness>", Windows7, Windows10,
                             "asInvoker"})
    if (Manifest.find(Wanted) == std::string::npos)
      return Fail(std::string("the manifest lacks ") + Wanted + ":\n" + Manifest);
  return true;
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
bool CheckIcon(HMODULE Image) {
  const std::string Group = ResourceBytes(Image, MAKEINTRESOURCEW(PROGRAM_ICON_ID), RT_GROUP_ICON);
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
    std::string Bits = ResourceBytes(Image, MAKEINTRESOURCEW(Id), RT_ICON);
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

bool CheckVersion(const std::wstring& Program, const std::wstring& Expected) {
  DWORD Handle = 0;
  const DWORD Size = GetFileVersionInfoSizeW(Program.c_str(), &Handle);
  if (Size == 0) return Fail("the program has no version resource");
  std::vector<char> Info(Size);
  GetFileVersionInfoW(Program.c_str(), 0, Size, Info.data());
  VS_FIXEDFILEINFO* Fixed = nullptr;
  UINT Length = 0;
  if (!VerQueryValueW(Info.data(), L"\\", reinterpret_cast<void**>(&Fixed), &Length) || !Fixed)
    return Fail("the version resource has no fixed part");
  if (Fixed->dwFileType != VFT_APP) return Fail("the version resource does not describe an application");
  WORD* Translation = nullptr;
  if (!VerQueryValueW(Info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&Translation), &Length) ||
      Length < 2 * sizeof(WORD) || Translation[0] != 0x0419 || Translation[1] != 1200)
    return Fail("the version resource is not declared Russian in UTF-16");
  const struct {
    const char* Name;
    std::wstring Text;
  } Strings[] = {
      {"FileVersion", Expected},
      {"ProductVersion", Expected},
      {"FileDescription", L"Исправление ошибок. Паскаль: линейные алгоритмы"},
      {"ProductName", L"Исправление ошибок. Паскаль"},
      {"LegalCopyright", L"© 2026 The pascal-drill authors. Лицензия MIT"},
      {"CompanyName", L"The pascal-drill authors"},
      {"OriginalFilename", L"pascal-drill.exe"},
  };
  for (const auto& String : Strings) {
    wchar_t* Text = nullptr;
    const std::wstring Path =
        L"\\StringFileInfo\\041904B0\\" + std::wstring(String.Name, String.Name + std::strlen(String.Name));
    if (!VerQueryValueW(Info.data(), Path.c_str(), reinterpret_cast<void**>(&Text), &Length) || !Text ||
        String.Text != Text)
      return Fail(std::string("the Russian block of the version resource has not the right ") + String.Name);
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring Program = argc > 1 ? argv[1] : ProgramBesideThis();
  const HMODULE Image = LoadLibraryExW(Program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  const bool Passed = Image ? CheckManifest(Image) && CheckIcon(Image) && CheckVersion(Program, PROJECT_VERSION_TEXT)
                            : Fail("cannot open the program's resources");
  if (Image) FreeLibrary(Image);
  if (!Passed) return 1;
  std::printf("the program has its manifest, its icon at 16, 32, 48 and 256 px and its Russian version resource\n");
  return 0;
}
