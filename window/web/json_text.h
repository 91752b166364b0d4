// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "form_layout.h"

// Writing JSON by hand: the page's data is a handful of numbers, texts and colours.
namespace json {

std::string Quoted(const char* Text);
std::string Field(const char* Name, const std::string& Value);
std::string Field(const char* Name, int Value);
std::string Object(std::initializer_list<std::string> Fields);
std::string Array(std::initializer_list<std::string> Items);
std::string Array(const std::vector<std::string>& Items);
// [red, green, blue]
std::string Color(drill::layout::TRgb Rgb);

}  // namespace json
