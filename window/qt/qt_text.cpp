// SPDX-License-Identifier: MIT
#include "qt_text.h"

#include "charset.h"

// Converts character by character in both directions through UTF-32, so that a character beyond
// the basic plane is looked up once, not as two surrogates.
QString FromWindows1251(const std::string& Text) {
  std::u32string Unicode;
  for (char C : Text) Unicode.push_back(drill::UnicodeOf(static_cast<std::uint8_t>(C)));
  return QString::fromStdU32String(Unicode);
}

std::vector<std::uint8_t> Windows1251Codes(const QString& Text) {
  std::vector<std::uint8_t> Codes;
  for (char32_t Character : Text.toStdU32String())
    if (const auto Code = drill::Windows1251Of(Character)) Codes.push_back(*Code);
  return Codes;
}
