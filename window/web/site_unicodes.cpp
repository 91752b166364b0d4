// SPDX-License-Identifier: MIT
// Prints the characters of the Windows-1251 page that can be shown, as U+XXXX, one a line: the page's fonts keep
// only these glyphs. Run under node when the site is built.
#include <cstdio>

#include "charset.h"

int main() {
  constexpr char32_t Undefined = 0xFFFD;
  for (int Code = 0x20; Code <= 0xFF; ++Code) {
    const char32_t Character = drill::UnicodeOf(static_cast<std::uint8_t>(Code));
    if (Character != Undefined && Character != 0x7F) std::printf("U+%04X\n", static_cast<unsigned>(Character));
  }
}
