// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A text file as a teacher's editor writes it: UTF-8 with or without a byte order mark, UTF-16 with one, or else
// Windows-1251; lines ended by LF, CRLF or CR.
namespace drill {

enum class TTextFault {
  None,
  Empty,            // no byte, or only a byte order mark
  NotText,          // a zero byte outside UTF-16, a document format's signature, control bytes aplenty
  MixedEncodings,   // UTF-8 words among Windows-1251, or UTF-8 once read as Windows-1251 and saved again
  Koi8r,            // Russian letters in KOI8-R
  Cp866,            // Russian letters in the DOS encoding, CP866
  OddUtf16,         // UTF-16 cut in the middle of a character
  BadUtf8AfterBom,  // marked as UTF-8 but not UTF-8
};

// The lines of a file, each decoded only when it is asked for: the file is read at every start, and most of a long
// one may be comments.
class TTextLines {
 public:
  TTextFault Fault = TTextFault::None;

  std::size_t Count() const { return Spans.size(); }
  // The first character of line I + 1, or 0 for an empty line.
  char32_t First(std::size_t I) const;
  // Line I + 1 when it is printable ASCII alone, as most lines of Pascal are: its bytes, which are its characters
  // and their Windows-1251 codes at once. None for any other line, and in a UTF-16 file.
  std::optional<std::string_view> PrintableAscii(std::size_t I) const;
  // Line I + 1 of the file without its line end, into Line, whose room is kept from one call to the next.
  // Characters that UTF-16 cannot carry (half of a surrogate pair) come out as U+FFFD.
  void Decode(std::size_t I, std::u32string& Line) const;
  // Whether the file is read as Windows-1251, where U+FFFD stands for the byte 0x98.
  bool IsWindows1251() const { return Encoding == TEncoding::Windows1251; }

 private:
  friend TTextLines DecodeTextLines(std::string_view Bytes);
  enum class TEncoding { Utf8, Windows1251, Utf16 } Encoding = TEncoding::Utf8;
  std::string_view Bytes;   // UTF-8 or Windows-1251: the caller's bytes, without a byte order mark
  std::u32string Utf16Text;  // UTF-16, decoded whole
  std::vector<std::pair<std::size_t, std::size_t>> Spans;  // start and length of each line
  std::vector<bool> Printable;  // for UTF-8 and Windows-1251: whether a line is printable ASCII alone
};

// Valid while Bytes lives.
TTextLines DecodeTextLines(std::string_view Bytes);

}  // namespace drill
