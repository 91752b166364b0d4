// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The window's layout data as JSON, for the page to lay itself out from: the caption, colours, fonts, the controls
// in drill::TControl order with their positions and sizes, the help lines and the screen reader's words, and where the
// result screen says that the result is not being passed to a learning platform.
std::string LayoutJson();
