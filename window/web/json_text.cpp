// SPDX-License-Identifier: MIT
#include "json_text.h"

namespace json {
namespace {

// Builds JSON text from pieces that are already JSON: Quoted escapes a string, Field puts a name
// before a value, and Joined sets commas and brackets around a list. A text value must go through
// Quoted first, since Field and Joined add their input unchanged.
template <typename TItems>
std::string Joined(char Open, const TItems& Items, char Close) {
  std::string Out(1, Open);
  for (const std::string& Item : Items) Out += (Out.size() > 1 ? "," : "") + Item;
  return Out + Close;
}

}  // namespace

std::string Quoted(const char* Text) {
  std::string Out = "\"";
  for (const char* P = Text; *P; ++P) {
    // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and pass for control
    // characters.
    const auto C = static_cast<unsigned char>(*P);
    if (C == '"' || C == '\\') {
      Out += '\\';
      Out += static_cast<char>(C);
    } else if (C < 0x20) {
      // No printf: the page's module would carry all of it for this one line.
      constexpr const char* Hex = "0123456789abcdef";
      Out += "\\u00";
      Out += Hex[C >> 4];
      Out += Hex[C & 0xF];
    } else {
      Out += static_cast<char>(C);
    }
  }
  return Out + '"';
}

std::string Field(const char* Name, const std::string& Value) { return Quoted(Name) + ':' + Value; }
std::string Field(const char* Name, int Value) { return Field(Name, std::to_string(Value)); }
std::string Object(std::initializer_list<std::string> Fields) { return Joined('{', Fields, '}'); }
std::string Array(std::initializer_list<std::string> Items) { return Joined('[', Items, ']'); }
std::string Array(const std::vector<std::string>& Items) { return Joined('[', Items, ']'); }

std::string Color(drill::layout::TRgb Rgb) {
  return Array({std::to_string(Rgb.Red), std::to_string(Rgb.Green), std::to_string(Rgb.Blue)});
}

}  // namespace json
