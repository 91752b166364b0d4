// SPDX-License-Identifier: MIT
#include "text_file.h"

#include <cstdint>
#include <optional>

#include "charset.h"

namespace drill {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool StartsWith(std::string_view Bytes, std::string_view Prefix) { return Bytes.substr(0, Prefix.size()) == Prefix; }

std::uint8_t At(std::string_view Bytes, std::size_t I) { return static_cast<std::uint8_t>(Bytes[I]); }

// Strict UTF-8: no overlong form, no surrogate, nothing above U+10FFFF; nullopt at the first fault.
std::optional<std::u32string> DecodeUtf8(std::string_view Bytes) {
  std::u32string Text;
  Text.reserve(Bytes.size());
  std::size_t I = 0;
  while (I < Bytes.size()) {
    const std::uint8_t Lead = At(Bytes, I++);
    if (Lead < 0x80) {
      Text.push_back(Lead);
      continue;
    }
    int Continuations = 0;
    char32_t C = 0;
    char32_t Least = 0;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
      Continuations = 1, C = Lead & 0x1F, Least = 0x80;
    } else if ((Lead & 0xF0) == 0xE0) {
      Continuations = 2, C = Lead & 0x0F, Least = 0x800;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
      Continuations = 3, C = Lead & 0x07, Least = 0x10000;
    } else {
      return std::nullopt;
    }
    for (int K = 0; K < Continuations; ++K) {
      if (I >= Bytes.size() || (At(Bytes, I) & 0xC0) != 0x80) return std::nullopt;
      C = (C << 6) | (At(Bytes, I++) & 0x3F);
    }
    if (C < Least || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) return std::nullopt;
    Text.push_back(C);
  }
  return Text;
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

std::u32string DecodeWindows1251(std::string_view Bytes) {
  std::u32string Text;
  Text.reserve(Bytes.size());
  for (const char Byte : Bytes) Text.push_back(UnicodeOf(static_cast<std::uint8_t>(Byte)));
  return Text;
}

std::vector<std::u32string> SplitLines(const std::u32string& Text) {
  std::vector<std::u32string> Lines;
  std::size_t Start = 0;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] != U'\r' && Text[I] != U'\n') continue;
    Lines.emplace_back(Text, Start, I - Start);
    if (Text[I] == U'\r' && I + 1 < Text.size() && Text[I + 1] == U'\n') ++I;
    Start = I + 1;
  }
  // A last line without a line end; a file that ends in one has no empty line after it.
  if (Start < Text.size()) Lines.emplace_back(Text, Start);
  return Lines;
}

TTextLines Faulty(TTextFault Fault) {
  TTextLines Result;
  Result.Fault = Fault;
  return Result;
}

}  // namespace

TTextLines DecodeTextLines(std::string_view Bytes) {
  std::u32string Text;
  if (StartsWith(Bytes, "\xFF\xFE") || StartsWith(Bytes, "\xFE\xFF")) {
    const bool BigEndian = Bytes[0] == '\xFE';
    Bytes.remove_prefix(2);
    if (Bytes.size() % 2 != 0) return Faulty(TTextFault::OddUtf16);
    Text = DecodeUtf16(Bytes, BigEndian);
    if (Text.find(U'\0') != std::u32string::npos) return Faulty(TTextFault::NulByte);
  } else {
    const bool Bom = StartsWith(Bytes, "\xEF\xBB\xBF");
    if (Bom) Bytes.remove_prefix(3);
    if (Bytes.find('\0') != std::string_view::npos) return Faulty(TTextFault::NulByte);
    if (auto Utf8 = DecodeUtf8(Bytes)) {
      Text = std::move(*Utf8);
    } else {
      if (Bom) return Faulty(TTextFault::BadUtf8AfterBom);
      Text = DecodeWindows1251(Bytes);
    }
  }
  if (Text.empty()) return Faulty(TTextFault::Empty);
  TTextLines Result;
  Result.Lines = SplitLines(Text);
  return Result;
}

}  // namespace drill
