// SPDX-License-Identifier: MIT
#include "text_file.h"

#include <cstdint>
#include <cstring>

#include "charset.h"
#include "encoding_signs.h"

namespace drill {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool StartsWith(std::string_view Bytes, std::string_view Prefix) { return Bytes.substr(0, Prefix.size()) == Prefix; }

std::uint8_t At(std::string_view Bytes, std::size_t I) { return static_cast<std::uint8_t>(Bytes[I]); }

// The length of the UTF-8 sequence at Text[I], 0 if it is not one: no overlong form, no surrogate, nothing above
// U+10FFFF. Its character into C.
std::size_t Utf8Sequence(std::string_view Text, std::size_t I, char32_t& C) {
  const std::uint8_t Lead = At(Text, I);
  if (Lead < 0x80) {
    C = Lead;
    return 1;
  }
  std::size_t Length = 0;
  char32_t Least = 0;
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2, C = Lead & 0x1F, Least = 0x80;
  } else if ((Lead & 0xF0) == 0xE0) {
    Length = 3, C = Lead & 0x0F, Least = 0x800;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4, C = Lead & 0x07, Least = 0x10000;
  } else {
    return 0;
  }
  if (I + Length > Text.size()) return 0;
  for (std::size_t K = 1; K < Length; ++K) {
    const std::uint8_t Next = At(Text, I + K);
    if ((Next & 0xC0) != 0x80) return 0;
    C = (C << 6) | (Next & 0x3F);
  }
  return C < Least || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF) ? 0 : Length;
}

std::u32string DecodeUtf16(std::string_view Bytes, bool BigEndian) {
  std::u32string Text;
  Text.reserve(Bytes.size() / 2);
  const auto Unit = [&](std::size_t I) -> char32_t {
    return BigEndian ? (At(Bytes, I) << 8) | At(Bytes, I + 1) : At(Bytes, I) | (At(Bytes, I + 1) << 8);
  };
  for (std::size_t I = 0; I + 1 < Bytes.size(); I += 2) {
    const char32_t U = Unit(I);
    if (U >= 0xD800 && U <= 0xDBFF && I + 3 < Bytes.size()) {
      const char32_t Low = Unit(I + 2);
      if (Low >= 0xDC00 && Low <= 0xDFFF) {
        Text.push_back(0x10000 + ((U - 0xD800) << 10) + (Low - 0xDC00));
        I += 2;
        continue;
      }
    }
    Text.push_back(U >= 0xD800 && U <= 0xDFFF ? Replacement : U);
  }
  return Text;
}

// The start and length of every line of a UTF-16 file; a file that ends in a line end has no empty line after it.
std::vector<std::pair<std::size_t, std::size_t>> LineSpans(const std::u32string& Text) {
  std::vector<std::pair<std::size_t, std::size_t>> Spans;
  std::size_t Start = 0;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] != U'\r' && Text[I] != U'\n') continue;
    Spans.emplace_back(Start, I - Start);
    if (Text[I] == U'\r' && I + 1 < Text.size() && Text[I + 1] == U'\n') ++I;
    Start = I + 1;
  }
  if (Start < Text.size()) Spans.emplace_back(Start, Text.size() - Start);
  return Spans;
}

// What one pass over a file of bytes finds: its lines, which of them are printable ASCII alone, whether it is UTF-8
// and whether it holds a zero byte. Eight bytes at a time while they are printable ASCII, as most of a file is.
struct TByteScan {
  std::vector<std::pair<std::size_t, std::size_t>> Spans;
  std::vector<bool> Printable;
  bool Utf8 = true;
  bool Nul = false;
  std::size_t Controls = 0;  // as IsControlByte counts them
};

TByteScan ScanBytes(std::string_view Text) {
  constexpr std::uint64_t Ones = 0x0101010101010101u;
  constexpr std::uint64_t Highs = 0x8080808080808080u;
  TByteScan Scan;
  std::size_t Start = 0;
  bool Printable = true;
  const auto EndLine = [&](std::size_t End) {
    Scan.Spans.emplace_back(Start, End - Start);
    Scan.Printable.push_back(Printable);
    Printable = true;
  };
  std::size_t I = 0;
  while (I < Text.size()) {
    if (I + 8 <= Text.size()) {
      std::uint64_t Eight = 0;
      std::memcpy(&Eight, Text.data() + I, 8);
      // The bytes below 0x20, or of 0x7F and above, among the eight (the first of them exactly, in the order of
      // memory, which is the order of bits on the little-endian machines this runs on); straight to the first.
      const std::uint64_t Low = (Eight - 0x20 * Ones) & ~Eight & Highs;
      const std::uint64_t High = (((Eight & ~Highs) + Ones) | Eight) & Highs;
      if ((Low | High) == 0) {
        I += 8;
        continue;
      }
      I += static_cast<std::size_t>(__builtin_ctzll(Low | High)) / 8;
    }
    const std::uint8_t Byte = At(Text, I);
    if (Byte == '\n' || Byte == '\r') {
      EndLine(I);
      I += Byte == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n' ? 2 : 1;
      Start = I;
      continue;
    }
    if (Byte >= 0x20 && Byte < 0x7F) {
      ++I;
      continue;
    }
    Printable = false;
    Scan.Nul = Scan.Nul || Byte == 0;
    Scan.Controls += IsControlByte(Byte);
    char32_t C = 0;
    const std::size_t Length = Byte < 0x80 ? 1 : Utf8Sequence(Text, I, C);
    if (Length == 0) Scan.Utf8 = false;
    I += Length == 0 ? 1 : Length;
  }
  // A last line without a line end; a file that ends in one has no empty line after it.
  if (Start < Text.size()) EndLine(Text.size());
  return Scan;
}

TTextLines Faulty(TTextFault Fault) {
  TTextLines Result;
  Result.Fault = Fault;
  return Result;
}

}  // namespace

char32_t TTextLines::First(std::size_t I) const {
  const auto [Start, Length] = Spans[I];
  if (Length == 0) return 0;
  if (Encoding == TEncoding::Utf16) return Utf16Text[Start];
  const std::uint8_t Lead = At(Bytes, Start);
  if (Lead < 0x80) return Lead;
  if (Encoding == TEncoding::Windows1251) return UnicodeOf(Lead);
  char32_t C = 0;
  Utf8Sequence(Bytes, Start, C);
  return C;
}

std::optional<std::string_view> TTextLines::PrintableAscii(std::size_t I) const {
  if (Encoding == TEncoding::Utf16 || !Printable[I]) return std::nullopt;
  return Bytes.substr(Spans[I].first, Spans[I].second);
}

void TTextLines::Decode(std::size_t I, std::u32string& Line) const {
  const auto [Start, Length] = Spans[I];
  Line.clear();
  if (Encoding == TEncoding::Utf16) {
    Line.assign(Utf16Text, Start, Length);
    return;
  }
  for (std::size_t At = Start; At < Start + Length;) {
    char32_t C = 0;
    if (Encoding == TEncoding::Utf8) {
      At += Utf8Sequence(Bytes, At, C);
    } else {
      C = UnicodeOf(static_cast<std::uint8_t>(Bytes[At++]));
    }
    Line.push_back(C);
  }
}

TTextLines DecodeTextLines(std::string_view Bytes) {
  TTextLines Result;
  if (StartsWith(Bytes, "\xFF\xFE") || StartsWith(Bytes, "\xFE\xFF")) {
    const bool BigEndian = Bytes[0] == '\xFE';
    Bytes.remove_prefix(2);
    if (Bytes.size() % 2 != 0) return Faulty(TTextFault::OddUtf16);
    Result.Encoding = TTextLines::TEncoding::Utf16;
    Result.Utf16Text = DecodeUtf16(Bytes, BigEndian);
    if (Result.Utf16Text.find(U'\0') != std::u32string::npos) return Faulty(TTextFault::NotText);
    if (Result.Utf16Text.empty()) return Faulty(TTextFault::Empty);
    TMisreadUtf8Count Misread;
    Misread.Add(Result.Utf16Text);
    if (Misread.Likely()) return Faulty(TTextFault::MixedEncodings);
    Result.Spans = LineSpans(Result.Utf16Text);
    return Result;
  }
  const bool Bom = StartsWith(Bytes, "\xEF\xBB\xBF");
  if (Bom) Bytes.remove_prefix(3);
  if (Bytes.empty()) return Faulty(TTextFault::Empty);
  TByteScan Scan = ScanBytes(Bytes);
  if (Scan.Nul || LooksBinary(Bytes, Scan.Controls)) return Faulty(TTextFault::NotText);
  if (Scan.Utf8)
    Result.Encoding = TTextLines::TEncoding::Utf8;
  else if (Bom)
    return Faulty(TTextFault::BadUtf8AfterBom);
  else
    Result.Encoding = TTextLines::TEncoding::Windows1251;
  Result.Bytes = Bytes;
  Result.Spans = std::move(Scan.Spans);
  Result.Printable = std::move(Scan.Printable);
  if (Result.Encoding == TTextLines::TEncoding::Windows1251) {
    switch (Windows1251Misreading(Bytes)) {
      case TEncodingSign::MixedEncodings: return Faulty(TTextFault::MixedEncodings);
      case TEncodingSign::Koi8r: return Faulty(TTextFault::Koi8r);
      case TEncodingSign::Cp866: return Faulty(TTextFault::Cp866);
      case TEncodingSign::None: break;
    }
  } else {
    TMisreadUtf8Count Misread;
    std::u32string Line;
    for (std::size_t I = 0; I < Result.Count(); ++I)
      if (!Result.Printable[I]) {
        Result.Decode(I, Line);
        Misread.Add(Line);
      }
    if (Misread.Likely()) return Faulty(TTextFault::MixedEncodings);
  }
  return Result;
}

}  // namespace drill
