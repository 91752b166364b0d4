// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A file of this program's folder, where the test programs are built beside the Windows program.
std::wstring FileBesideThis(const wchar_t* Name);
// The Windows program's path when the test programs are built beside it: pascal-drill.exe in this program's folder.
std::wstring ProgramBesideThis();
