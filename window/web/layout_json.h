// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The window's layout data as JSON, for the page to lay itself out from: the caption, colours, fonts, the controls
// in drill::TControl order with their positions and sizes, the help lines and the screen reader's words.
std::string LayoutJson();
