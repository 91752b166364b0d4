// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text file as a teacher's editor writes it: UTF-8 with or without a byte order mark, UTF-16 with one, or else
// Windows-1251; lines ended by LF, CRLF or CR.
namespace drill {

enum class TTextFault {
  None,
  Empty,            // no byte, or only a byte order mark
  NulByte,          // a zero byte outside UTF-16: not a text
  OddUtf16,         // UTF-16 cut in the middle of a character
  BadUtf8AfterBom,  // marked as UTF-8 but not UTF-8
};

struct TTextLines {
  TTextFault Fault = TTextFault::None;
  std::vector<std::u32string> Lines;  // Lines[i] is line i + 1 of the file, without its line end
};

// Characters that UTF-16 cannot carry (half of a surrogate pair) come out as U+FFFD.
TTextLines DecodeTextLines(std::string_view Bytes);

}  // namespace drill
