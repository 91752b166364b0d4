// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// How wide a statement line is drawn: its label's font is "MS Sans Serif" 19 pixels high, which every front end
// draws with Liberation Sans (or a face of the same widths) at that pixel size.
namespace drill {

// From the statement's left edge (72) to the right edge of the heading above it (160 + 559): the widest line that
// stays inside the window's own layout.
constexpr int StatementWidthLimit = 647;

// The width in pixels of a Windows-1251 text without kerning, rounded up: never less than the drawn width, which
// kerning can only make narrower.
int StatementWidth(std::string_view Text);
// The width of the letter о, near the mean of the Russian and Latin lower-case letters: how much a line's letters
// take, for a teacher told by how much a line is too wide.
int TypicalLetterWidth();

}  // namespace drill
