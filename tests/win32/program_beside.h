// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The Windows program's path when the test programs are built beside it: pascal-drill.exe in this program's folder.
std::wstring ProgramBesideThis();
