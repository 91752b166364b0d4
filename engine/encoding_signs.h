// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// What the bytes of a file tell of a mistake in how it was saved, which reading them as text would hide: a
// document or a program rather than a text, Russian letters in an encoding a teacher's editor does not offer by
// default, or two encodings in one file.
namespace drill {

enum class TEncodingSign { None, MixedEncodings, Koi8r, Cp866 };

// A file format's own signature (PDF, RTF, a picture, an archive, a program), or control bytes in a share no text
// has.
bool LooksBinary(std::string_view Bytes);

// Bytes that are not UTF-8 and would be read as Windows-1251: whether their letters read as KOI8-R or CP866
// text would, mostly capitals or mostly signs, or whether UTF-8 words stand among them.
TEncodingSign Windows1251Misreading(std::string_view Bytes);

// Decoded text whose Russian letters are mostly pairs such as "Р°" and "С‚": UTF-8 once read as Windows-1251 and
// saved again.
bool LooksLikeMisreadUtf8(std::u32string_view Text);

}  // namespace drill
