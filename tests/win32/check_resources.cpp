// SPDX-License-Identifier: MIT
// Checks the resources of the Windows program as Windows reads them: an application manifest that declares DPI
// awareness per monitor and Windows 7 and later, and a version resource in Russian with the project's version.
//
// Usage: check-resources [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "program_beside.h"
#include "program_resources.h"

namespace {

// A manifest names the systems it supports by these identifiers. They are searched for as text, so
// the manifest must spell them in the same lower case.
constexpr const char* Windows7 = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}";
constexpr const char* Windows10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";

// The result is false whatever the message, so a check can report its fault and end in one return
// statement.
bool Fail(const std::string& Message) {
  std::printf("FAILED: %s\n", Message.c_str());
  return false;
}

// The manifest is searched as text, not parsed as XML, so each wanted string must occur character
// for character, the space after the comma included. The leading bracket and the closing tag pin
// the whole value: a plain "true" in dpiAware does not pass for "true/pm".
bool CheckManifest(const TProgramResources& Resources) {
  const std::string Manifest = Resources.Bytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  if (Manifest.empty()) return Fail("the program has no application manifest");
  // Per monitor where the system can, the system's resolution on Windows 7 and 8.
  for (const char* Wanted : {">true/pm</dpiAware>", ">PerMonitorV2, PerMonitor</dpiAwareness>", Windows7, Windows10,
                             "asInvoker"})
    if (Manifest.find(Wanted) == std::string::npos)
      return Fail(std::string("the manifest lacks ") + Wanted + ":\n" + Manifest);
  return true;
}

// The pointers VerQueryValueW hands back lead into Info, so they hold only as long as that buffer
// and are not freed.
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
  // Length counts bytes here: one pair of language and code page takes 4. Only the first pair is
  // looked at, so Russian has to be declared first.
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
    // The block's name is the declared pair in hexadecimal: language 0419, then code page 1200 as
    // 04B0. Widening the name char by char is enough because the names are ASCII.
    const std::wstring Path =
        L"\\StringFileInfo\\041904B0\\" + std::wstring(String.Name, String.Name + std::strlen(String.Name));
    // The texts must be equal to the last character, case included.
    if (!VerQueryValueW(Info.data(), Path.c_str(), reinterpret_cast<void**>(&Text), &Length) || !Text ||
        String.Text != Text)
      return Fail(std::string("the Russian block of the version resource has not the right ") + String.Name);
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring Program = argc > 1 ? argv[1] : ProgramBesideThis();
  const TProgramResources Resources(Program);
  // Asked before the checks, so that a file that cannot be opened gets a message of its own.
  if (!Resources.IsOpen()) {
    Fail("cannot open the program's resources");
    return 1;
  }
  // The version is looked at only once the manifest has passed, so one run reports one fault at
  // most.
  if (!CheckManifest(Resources) || !CheckVersion(Program, PROJECT_VERSION_TEXT)) return 1;
  std::printf("the program has its manifest and its Russian version resource\n");
  return 0;
}
