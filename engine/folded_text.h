// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Windows-1251 text as a teacher's file is compared: the spaces around it left out, any case, ё as е.
namespace drill {

std::string_view Trimmed(std::string_view Text);

// Lower case, and every run of spaces as one, so that "Заданий  в сеансе" and "ТЕМА" are keywords too.
std::string Folded(std::string_view Text);

}  // namespace drill
