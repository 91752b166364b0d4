// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// Asks the pupil's name before the first task, in the window's colours and fonts: the question, one line to answer
// in that takes only what a name may hold, Enter to start once it holds a letter, Esc or the close box to leave
// without a run. The name is kept as drill::PupilName(); false when the pupil left without one.
bool AskPupilName(HINSTANCE Instance);
