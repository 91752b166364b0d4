// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Says why a teacher's file cannot be played: a heading, then the faults in a read-only text that scrolls however
// many there are and can be copied, and an OK button. Returns when the dialog is closed.
void ShowRefusal(const std::string& Heading, const std::string& Faults);
