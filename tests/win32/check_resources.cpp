// SPDX-License-Identifier: MIT
// Checks the resources of the Windows program as Windows reads them: a version resource with the project's version,
// and an application manifest that declares DPI awareness and Windows 7 and later.
//
// Usage: check-resources [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program_beside.h"

namespace {

constexpr const char* Windows7 = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}";
constexpr const char* Windows10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";

bool Fail(const std::string& Message) {
  std::printf("FAILED: %s\n", Message.c_str());
  return false;
}

bool CheckManifest(const std::wstring& Program) {
  const HMODULE Image = LoadLibraryExW(Program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!Image) return Fail("cannot open the program's resources");
  const HRSRC Found = FindResourceW(Image, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  std::string Manifest;
  if (Found) {
    const auto* Bytes = static_cast<const char*>(LockResource(LoadResource(Image, Found)));
    Manifest.assign(Bytes, SizeofResource(Image, Found));
  }
  FreeLibrary(Image);
  if (Manifest.empty()) return Fail("the program has no application manifest");
  for (const char* Wanted : {"<dpiAware", ">true</dpiAware>", Windows7, Windows10, "asInvoker"})
    if (Manifest.find(Wanted) == std::string::npos)
      return Fail(std::string("the manifest lacks ") + Wanted + ":\n" + Manifest);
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
  wchar_t* Text = nullptr;
  if (!VerQueryValueW(Info.data(), L"\\StringFileInfo\\041904B0\\FileVersion", reinterpret_cast<void**>(&Text), &Length) ||
      !Text || Expected != Text)
    return Fail("the file version is not the project's");
  return true;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring Program = argc > 1 ? argv[1] : ProgramBesideThis();
  if (!CheckManifest(Program) || !CheckVersion(Program, PROJECT_VERSION_TEXT)) return 1;
  std::printf("the program has its manifest and its version resource\n");
  return 0;
}
