// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// Between the engine's Windows-1251 bytes and the toolkit's Unicode strings.
QString FromWindows1251(const std::string& Text);
// The codes of the characters of Text that the code page has, in order; the others are left out.
std::vector<std::uint8_t> Windows1251Codes(const QString& Text);
