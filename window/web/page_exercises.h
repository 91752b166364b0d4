// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// The set the page plays, from the exercise file the page found before the module started (a file dropped onto the
// page, or exercises.txt beside it on a web server), put in use. What to show in place of the task when that file
// cannot be played.
struct TPageRefusal {
  std::string Heading;
  std::string Faults;  // a line a fault
};

std::optional<TPageRefusal> UsePageExercises();
