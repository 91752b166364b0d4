// SPDX-License-Identifier: MIT
#include "fingerprint.h"

#include <cstdint>
#include <cstdio>

namespace drill {

// Folds the bytes in order into one 32-bit hash, then prints it zero-padded; empty input gives
// "811C9DC5".
std::string FingerprintOf(std::string_view Bytes) {
  std::uint32_t Hash = 2166136261u;
  for (const char Byte : Bytes) {
    // Without the cast, a signed char from 0x80 up would sign-extend and flip the upper 24 bits
    // too.
    Hash ^= static_cast<std::uint8_t>(Byte);
    Hash *= 16777619u;
  }
  char Text[9];
  std::snprintf(Text, sizeof Text, "%08X", static_cast<unsigned>(Hash));
  return Text;
}

}  // namespace drill
