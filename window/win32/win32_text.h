// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Between the engine's Windows-1251 bytes, the UTF-8 texts of the form layout and the UTF-16 of the W API, by the
// engine's own code page table, so that the system's code page plays no part.
std::wstring WideFromWindows1251(const std::string& Text);
std::wstring WideFromUtf8(const char* Utf8);
std::string Utf8FromWide(const std::wstring& Wide);
// The Windows-1251 code of one UTF-16 unit of typed text; none for a character the page lacks or for half of a
// surrogate pair (no character outside the basic plane is in the page).
std::optional<std::uint8_t> Windows1251OfUnit(wchar_t Unit);
