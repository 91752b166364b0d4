// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A text for the teacher to read, in a window of its own: the title in its title bar, the heading on top, the body
// (UTF-8, lines ending in \n) in a read-only text that wraps, scrolls and can be selected and copied (Ctrl+A,
// Ctrl+C), and an OK button. The window fits the work area of its screen at any size and resolution, and scales
// itself anew on a monitor of another resolution. It closes with Enter, Esc, the button or its close box; the call
// returns then.
// A body of Columns keeps its lines whole, in a font of fixed width, so that what is set out in columns stays so
// (a program in the grid's cells, a mark under a character); it scrolls sideways where a line is wider than it.
enum class TReportBody { Prose, Columns };
void ShowReport(const std::string& Title, const std::string& Heading, const std::string& Body,
                TReportBody Kind = TReportBody::Prose);
