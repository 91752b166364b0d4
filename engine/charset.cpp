// SPDX-License-Identifier: MIT
#include "charset.h"

#include <array>

namespace drill {
namespace {

// Converts text between UTF-8 and Windows-1251 by way of Unicode code points, and decides which
// codes may be hidden or typed. Both directions split the page in three: ASCII maps to itself,
// 0xC0-0xFF by a constant offset, and the rest through UpperHalf. Undefined marks both the page's
// unassigned code and malformed UTF-8, and ends up as a question mark in Windows-1251 text.
constexpr char32_t Undefined = 0xFFFD;

// The upper half of the page, 0x80-0xBF; 0xC0-0xFF are А-я in Unicode order.
constexpr std::array<char32_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    Undefined, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Ё and ё lie outside this range and are found through UpperHalf.
constexpr char32_t CyrillicCapitalA = 0x0410;
constexpr char32_t CyrillicSmallYa = 0x044F;

// Decodes one UTF-8 sequence at Text[Pos], advancing Pos; Undefined for a malformed one.
char32_t NextCodePoint(std::string_view Text, std::size_t& Pos) {
  // Pos moves before any check, so even a malformed byte is consumed and the caller's loop ends.
  // Pos must be inside Text on entry.
  const auto Lead = static_cast<unsigned char>(Text[Pos++]);
  int Continuations = 0;
  char32_t Result = 0;
  if (Lead < 0x80) return Lead;
  if ((Lead & 0xE0) == 0xC0) {
    Continuations = 1;
    Result = Lead & 0x1F;
  } else if ((Lead & 0xF0) == 0xE0) {
    Continuations = 2;
    Result = Lead & 0x0F;
  } else if ((Lead & 0xF8) == 0xF0) {
    Continuations = 3;
    Result = Lead & 0x07;
  } else {
    return Undefined;
  }
  for (int I = 0; I < Continuations; ++I) {
    if (Pos >= Text.size()) return Undefined;
    const auto Next = static_cast<unsigned char>(Text[Pos]);
    // The offending byte is not consumed and starts the next sequence: D0 41 gives Undefined, then
    // A.
    if ((Next & 0xC0) != 0x80) return Undefined;
    // Each continuation byte adds six bits: for D1 83, 0x11 shifted by six is 0x440, and 0x03
    // makes it 0x443, the Cyrillic у.
    Result = (Result << 6) | (Next & 0x3F);
    ++Pos;
  }
  return Result;
}

}  // namespace

// Leaves out the space and, as code 39, the apostrophe.
bool IsBlankable(std::uint8_t Code) { return (Code >= 33 && Code <= 38) || (Code >= 40 && Code <= 122); }

bool IsAccepted(std::uint8_t Code) {
  switch (Code) {
    // These capitals include all those of BEGIN and END; the remaining capitals are refused.
    case 'A': case 'B': case 'D': case 'E': case 'G': case 'I': case 'N':
      return true;
    default:
      return (Code >= 33 && Code <= 64) || (Code >= 'a' && Code <= 'z');
  }
}

// Both tests are needed: a hidden C could not be typed back, since IsAccepted refuses it, and the
// apostrophe is accepted but stays visible.
bool IsHideable(std::uint8_t Code) { return IsBlankable(Code) && IsAccepted(Code); }

char32_t UnicodeOf(std::uint8_t Code) {
  if (Code < 0x80) return Code;
  if (Code >= 0xC0) return CyrillicCapitalA + (Code - 0xC0);
  return UpperHalf[Code - 0x80];
}

std::optional<std::uint8_t> Windows1251Of(char32_t Character) {
  if (Character < 0x80) return static_cast<std::uint8_t>(Character);
  if (Character >= CyrillicCapitalA && Character <= CyrillicSmallYa)
    return static_cast<std::uint8_t>(0xC0 + (Character - CyrillicCapitalA));
  // Without this line the search would match the gap in UpperHalf and turn malformed input into
  // code 0x98.
  if (Character == Undefined) return std::nullopt;
  for (std::size_t I = 0; I < UpperHalf.size(); ++I)
    if (UpperHalf[I] == Character) return static_cast<std::uint8_t>(0x80 + I);
  return std::nullopt;
}

std::string Windows1251FromUtf8(std::string_view Utf8) {
  std::string Result;
  std::size_t Pos = 0;
  while (Pos < Utf8.size()) {
    const auto Code = Windows1251Of(NextCodePoint(Utf8, Pos));
    // Each decoded sequence yields exactly one byte, so positions in the result count characters.
    Result.push_back(static_cast<char>(Code.value_or('?')));
  }
  return Result;
}

std::string Utf8Of(char32_t C) {
  std::string Utf8;
  if (C < 0x80) {
    Utf8 += static_cast<char>(C);
  } else if (C < 0x800) {
    Utf8 += static_cast<char>(0xC0 | (C >> 6));
    Utf8 += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    Utf8 += static_cast<char>(0xE0 | (C >> 12));
    Utf8 += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Utf8 += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    Utf8 += static_cast<char>(0xF0 | (C >> 18));
    Utf8 += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    Utf8 += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Utf8 += static_cast<char>(0x80 | (C & 0x3F));
  }
  return Utf8;
}

// Code 0x98 does not survive a round trip: it becomes U+FFFD here and a question mark on the way
// back.
std::string Utf8FromWindows1251(std::string_view Text) {
  std::string Utf8;
  for (const char Byte : Text) Utf8 += Utf8Of(UnicodeOf(static_cast<std::uint8_t>(Byte)));
  return Utf8;
}

}  // namespace drill
