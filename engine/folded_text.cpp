// SPDX-License-Identifier: MIT
#include "folded_text.h"

#include <cstdint>

namespace drill {

std::string_view Trimmed(std::string_view Text) {
  const auto First = Text.find_first_not_of(' ');
  // Empty or all-space text leaves First at npos, on which substr would throw.
  if (First == std::string_view::npos) return {};
  return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

std::string Folded(std::string_view Text) {
  std::string Result;
  for (const char Byte : Trimmed(Text)) {
    auto Code = static_cast<std::uint8_t>(Byte);
    if (Code == ' ' && !Result.empty() && Result.back() == ' ') continue;
    // Capitals in both ranges sit 0x20 below their small letters, so 0xC0 becomes 0xE0; 0xA8 lies
    // outside them and needs its own step.
    if ((Code >= 'A' && Code <= 'Z') || (Code >= 0xC0 && Code <= 0xDF)) Code += 0x20;
    if (Code == 0xA8) Code = 0xB8;  // Ё
    Result.push_back(static_cast<char>(Code));
  }
  return Result;
}

}  // namespace drill
