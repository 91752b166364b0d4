// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// What the bytes of a file tell of a mistake in how it was saved, which reading them as text would hide: a
// document or a program rather than a text, Russian letters in an encoding a teacher's editor does not offer by
// default, or two encodings in one file.
namespace drill {

enum class TEncodingSign { None, MixedEncodings, Koi8r, Cp866 };

// A file format's own signature (PDF, RTF, PostScript), or control bytes (tabs, line ends and form feeds aside, as
// many as Controls) in a share no text has.
bool LooksBinary(std::string_view Bytes, std::size_t Controls);

// Whether a byte counts among those controls.
constexpr bool IsControlByte(unsigned char Byte) {
  return (Byte < 0x20 && Byte != '\t' && Byte != '\n' && Byte != '\r') || Byte == 0x7F;
}

// Bytes that are not UTF-8 and would be read as Windows-1251: whether their letters read as KOI8-R or CP866
// text would, mostly capitals or mostly signs, or whether UTF-8 words stand among them.
TEncodingSign Windows1251Misreading(std::string_view Bytes);

// Decoded text whose Russian letters are mostly pairs such as "Р°" and "С‚": UTF-8 once read as Windows-1251 and
// saved again. Counted line by line, since only lines outside ASCII need decoding.
class TMisreadUtf8Count {
 public:
  void Add(std::u32string_view Text);
  bool Likely() const;

 private:
  std::size_t Pairs = 0;
  std::size_t Letters = 0;
};

}  // namespace drill
