// SPDX-License-Identifier: MIT
#include "program_beside.h"

#include <windows.h>

// Cuts the running program's own path after its last slash and appends the name; a path without a
// slash leaves the name alone.
std::wstring FileBesideThis(const wchar_t* Name) {
  wchar_t Path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, Path, MAX_PATH);
  std::wstring Folder = Path;
  Folder.resize(Folder.find_last_of(L"\\/") + 1);
  return Folder + Name;
}

std::wstring ProgramBesideThis() { return FileBesideThis(L"pascal-drill.exe"); }
