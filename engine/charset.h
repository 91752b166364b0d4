// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every text of the engine is a string of Windows-1251 bytes: one byte is one character and one grid cell.
namespace drill {

constexpr std::uint8_t EscapeKey = 27;

// Characters that may be hidden behind the blank mark.
bool IsBlankable(std::uint8_t Code);

// Typed characters that are compared with the program; every other key but Esc is ignored.
bool IsAccepted(std::uint8_t Code);

// Characters a task hides: blankable, and typed back through the answer check. Every blankable character of the
// built-in exercises is accepted too; a capital W in a teacher's "WriteLn" is not, and stays visible.
bool IsHideable(std::uint8_t Code);

// The Unicode character of a Windows-1251 code; U+FFFD for 0x98, the one code the page leaves undefined.
char32_t UnicodeOf(std::uint8_t Code);

// The Windows-1251 code of a Unicode character, if the page has one.
std::optional<std::uint8_t> Windows1251Of(char32_t Character);

// Converts a built-in UTF-8 text; a character the page lacks, or a malformed sequence, becomes '?'.
std::string Windows1251FromUtf8(std::string_view Utf8);
std::string Utf8FromWindows1251(std::string_view Text);
// One character in UTF-8.
std::string Utf8Of(char32_t Character);

}  // namespace drill
