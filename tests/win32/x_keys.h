// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Real key presses on the X server the program's Wine draws on, sent by send_x_keys.py, which runs this test: a
// request goes out on standard output and the driver answers on standard input once xdotool has sent the keys.
// Every other line of standard output is the test's log.
// Key names as xdotool's "key" takes them, e.g. "Right", "q" or "shift+c", separated by spaces.
void PressKeys(const std::string& XdotoolKeys);
