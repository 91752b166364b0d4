// SPDX-License-Identifier: MIT
#include "win32_text.h"

#include <windows.h>

#include <cstring>

#include "charset.h"

// The Windows-1251 conversions look up the engine's table one character at a time, while the UTF-8
// ones call the system converter twice, first to measure and then to fill.
std::wstring WideFromWindows1251(const std::string& Text) {
  std::wstring Wide;
  Wide.reserve(Text.size());
  // Every character of the page lies in the basic plane: one UTF-16 unit each.
  for (char C : Text) Wide.push_back(static_cast<wchar_t>(drill::UnicodeOf(static_cast<std::uint8_t>(C))));
  return Wide;
}

std::wstring WideFromUtf8(const char* Utf8) {
  const int Bytes = static_cast<int>(std::strlen(Utf8));
  // The system converter fails on a length of zero, so empty text returns early.
  if (Bytes == 0) return {};
  // Bytes leaves out the terminator, so the measured size does too: the two bytes of "é" give one
  // unit.
  std::wstring Wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, Utf8, Bytes, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Utf8, Bytes, Wide.data(), static_cast<int>(Wide.size()));
  return Wide;
}

std::string Utf8FromWide(const std::wstring& Wide) {
  if (Wide.empty()) return {};
  const int Units = static_cast<int>(Wide.size());
  // With CP_UTF8 the last two arguments must be null, or the call fails.
  std::string Utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Units, nullptr, 0, nullptr,
                                                                nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Units, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, nullptr);
  return Utf8;
}

std::optional<std::uint8_t> Windows1251OfUnit(wchar_t Unit) {
  // wchar_t is 16 bits on Windows, so the cast loses nothing.
  return drill::Windows1251Of(static_cast<char16_t>(Unit));
}
