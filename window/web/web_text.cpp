// SPDX-License-Identifier: MIT
#include "web_text.h"

#include "charset.h"

std::string Utf8FromWindows1251(const std::string& Text) {
  std::string Utf8;
  for (const char Byte : Text) {
    // Every character of the page lies in the Basic Multilingual Plane: three bytes at most.
    const char32_t C = drill::UnicodeOf(static_cast<std::uint8_t>(Byte));
    if (C < 0x80) {
      Utf8 += static_cast<char>(C);
    } else if (C < 0x800) {
      Utf8 += static_cast<char>(0xC0 | (C >> 6));
      Utf8 += static_cast<char>(0x80 | (C & 0x3F));
    } else {
      Utf8 += static_cast<char>(0xE0 | (C >> 12));
      Utf8 += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
      Utf8 += static_cast<char>(0x80 | (C & 0x3F));
    }
  }
  return Utf8;
}
