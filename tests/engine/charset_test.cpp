// SPDX-License-Identifier: MIT
#include "charset.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Both ends of a range belong to it, and an empty list holds no code. The tests over all 256 codes
// use it to state the expected set apart from the engine's own functions.
bool InRanges(const Ranges& List, int Code) {
  for (const auto& [Low, High] : List)
    if (Code >= Low && Code <= High) return true;
  return false;
}

// The C library's own CP1251 table, as a second opinion on every code.
char32_t UnicodeByIconv(unsigned char Code) {
  // Naming the byte order keeps iconv from writing a byte order mark, which would fill the four
  // bytes of Out.
  iconv_t Converter = iconv_open("UTF-32LE", "CP1251");
  char In[1] = {static_cast<char>(Code)};
  unsigned char Out[4] = {};
  // iconv moves the pointers and lowers the counts it is given, so it gets copies and Out still
  // marks the start.
  char* InPtr = In;
  char* OutPtr = reinterpret_cast<char*>(Out);
  std::size_t InLeft = 1;
  std::size_t OutLeft = sizeof Out;
  const std::size_t Result = iconv(Converter, &InPtr, &InLeft, &OutPtr, &OutLeft);
  iconv_close(Converter);
  // A code with no character in the page, such as 0x98, counts as U+FFFD, and UnicodeOf must
  // agree.
  if (Result == static_cast<std::size_t>(-1)) return 0xFFFD;
  // Joined lowest byte first on any machine: 0xE0 gives the bytes 30 04 00 00, that is U+0430.
  return Out[0] | (Out[1] << 8) | (Out[2] << 16) | (static_cast<char32_t>(Out[3]) << 24);
}

TEST(Charset, BlankableCodesOverAllCodes) {
  // The gap is 39, the apostrophe. The space and everything above z, Cyrillic letters included,
  // stay visible.
  const Ranges Blankable = {{33, 38}, {40, 122}};
  for (int Code = 0; Code < 256; ++Code)
    EXPECT_EQ(drill::IsBlankable(static_cast<std::uint8_t>(Code)), InRanges(Blankable, Code)) << "code " << Code;
}

TEST(Charset, AcceptedCodesOverAllCodes) {
  const Ranges Accepted = {{33, 64}, {'A', 'B'}, {'D', 'E'}, {'G', 'G'}, {'I', 'I'}, {'N', 'N'}, {'a', 'z'}};
  for (int Code = 0; Code < 256; ++Code)
    EXPECT_EQ(drill::IsAccepted(static_cast<std::uint8_t>(Code)), InRanges(Accepted, Code)) << "code " << Code;
}

TEST(Charset, EveryCodeMapsAsTheCLibraryMapsIt) {
  for (int Code = 0; Code < 256; ++Code)
    EXPECT_EQ(drill::UnicodeOf(static_cast<std::uint8_t>(Code)), UnicodeByIconv(static_cast<unsigned char>(Code)))
        << "code " << Code;
}

TEST(Charset, EveryDefinedCodeRoundTrips) {
  for (int Code = 0; Code < 256; ++Code) {
    // Undefined in the page: it maps to U+FFFD, which has no code to return to.
    if (Code == 0x98) continue;
    EXPECT_EQ(drill::Windows1251Of(drill::UnicodeOf(static_cast<std::uint8_t>(Code))), Code) << "code " << Code;
  }
}

TEST(Charset, CharactersOutsideThePageHaveNoCode) {
  // Includes U+0098, which must not pass as the undefined code 0x98, a lone surrogate, and a
  // character beyond 16 bits that a narrowing conversion would cut.
  for (char32_t Character : {U'\u0098', U'\uFFFD', U'\u00E9', U'\u4E2D', U'\U0001F600', char32_t{0xD800}, U'\u0500'})
    EXPECT_FALSE(drill::Windows1251Of(Character).has_value()) << std::hex << static_cast<unsigned>(Character);
}

TEST(Charset, Utf8TextsConvertByteForByte) {
  EXPECT_EQ(drill::Windows1251FromUtf8("Ошибка !!"), "\xCE\xF8\xE8\xE1\xEA\xE0 !!");
  EXPECT_EQ(drill::Windows1251FromUtf8("у:=5*с;"), "\xF3:=5*\xF1;");
  EXPECT_EQ(drill::Windows1251FromUtf8("a\u00A0\u2116"), "a\xA0\xB9");
}

TEST(Charset, UnencodableAndMalformedUtf8BecomeQuestionMarks) {
  EXPECT_EQ(drill::Windows1251FromUtf8("x\u4E2Dy"), "x?y");
  // The literal is split because a is a hex digit and would join the escape. One bad byte costs
  // one question mark, and reading goes on with the next.
  EXPECT_EQ(drill::Windows1251FromUtf8("\xFF" "a"), "?a");
  EXPECT_EQ(drill::Windows1251FromUtf8("\xD0"), "?");
}

}  // namespace
