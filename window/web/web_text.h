// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The page's texts are UTF-8, the engine's Windows-1251.
std::string Utf8FromWindows1251(const std::string& Text);
