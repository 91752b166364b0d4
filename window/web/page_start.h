// SPDX-License-Identifier: MIT
#pragma once

// What the page shows once the module has started: the first task, or the faults of a teacher's file in its place.
// Each of the page's two modules has its own: page_start_built_in.cpp plays the built-in five, page_exercises.cpp
// reads the exercise file the page found first.
void StartPage();
