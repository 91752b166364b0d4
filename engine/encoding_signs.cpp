// SPDX-License-Identifier: MIT
#include "encoding_signs.h"

#include <array>
#include <cstdint>

#include "charset.h"

namespace drill {
namespace {

std::uint8_t At(std::string_view Bytes, std::size_t I) { return static_cast<std::uint8_t>(Bytes[I]); }

// Formats that can be saved without a zero byte, which alone tells every other binary file.
constexpr std::array<std::string_view, 3> Signatures = {"%PDF-", "{\\rtf", "%!PS"};

// The letters "адани" of the word every exercise file holds, "Задание", in lower case and in capitals, as an
// encoding writes them.
struct TKeywordBytes {
  std::string_view Lower, Upper;
};
constexpr TKeywordBytes InWindows1251{"\xE0\xE4\xE0\xED\xE8", "\xC0\xC4\xC0\xCD\xC8"};
constexpr TKeywordBytes InKoi8r{"\xC1\xC4\xC1\xCE\xC9", "\xE1\xE4\xE1\xEE\xE9"};
constexpr TKeywordBytes InCp866{"\xA0\xA4\xA0\xAD\xA8", "\x80\x84\x80\x8D\x88"};

bool Holds(std::string_view Bytes, const TKeywordBytes& Word) {
  return Bytes.find(Word.Lower) != std::string_view::npos || Bytes.find(Word.Upper) != std::string_view::npos;
}

// A Russian letter in UTF-8 at Bytes[I]: D0 or D1, then a continuation byte.
bool Utf8RussianLetterAt(std::string_view Bytes, std::size_t I) {
  return I + 1 < Bytes.size() && (At(Bytes, I) == 0xD0 || At(Bytes, I) == 0xD1) && (At(Bytes, I + 1) & 0xC0) == 0x80;
}

bool IsRussianLetter(char32_t C) { return (C >= 0x410 && C <= 0x44F) || C == 0x401 || C == 0x451; }

}  // namespace

bool LooksBinary(std::string_view Bytes, std::size_t Controls) {
  for (const std::string_view Signature : Signatures)
    if (Bytes.substr(0, Signature.size()) == Signature) return true;
  return Controls >= 4 && Controls * 32 > Bytes.size();
}

TEncodingSign Windows1251Misreading(std::string_view Bytes) {
  // Three Russian letters in a row in UTF-8 ("Р°Р±Р" in Windows-1251), which no Russian text has.
  for (std::size_t I = 0; I + 5 < Bytes.size(); ++I)
    if (Utf8RussianLetterAt(Bytes, I) && Utf8RussianLetterAt(Bytes, I + 2) && Utf8RussianLetterAt(Bytes, I + 4))
      return TEncodingSign::MixedEncodings;
  if (Holds(Bytes, InWindows1251)) return TEncodingSign::None;
  if (Holds(Bytes, InKoi8r)) return TEncodingSign::Koi8r;
  if (Holds(Bytes, InCp866)) return TEncodingSign::Cp866;
  return TEncodingSign::None;
}

void TMisreadUtf8Count::Add(std::u32string_view Text) {
  for (std::size_t I = 0; I < Text.size(); ++I) {
    Letters += IsRussianLetter(Text[I]);
    if ((Text[I] != U'Р' && Text[I] != U'С') || I + 1 == Text.size()) continue;
    // The second byte of a Russian letter in UTF-8, 0x80-0xBF, read as a character of Windows-1251.
    const auto Second = Windows1251Of(Text[I + 1]);
    Pairs += Second && *Second >= 0x80 && *Second <= 0xBF;
  }
}

bool TMisreadUtf8Count::Likely() const { return Pairs >= 3 && Pairs * 4 >= Letters; }

}  // namespace drill
