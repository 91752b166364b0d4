// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace drill {

// Eight hexadecimal digits (FNV-1a, 32 bits) of Bytes: short enough to read in a table, enough to tell the
// versions of one teacher's set apart.
std::string FingerprintOf(std::string_view Bytes);

}  // namespace drill
