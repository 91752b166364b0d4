// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "class_table.h"

// How the class did on each task of each set it played, from the class table's runs: a row a task, so that a teacher
// sees which one the class could not solve.
namespace drill::results {

// The rows, the header first: the sets in the order first played, each one's tasks by number, with how many pupils
// solved the task and how many were given it.
std::vector<std::vector<std::string>> TaskTallyOf(const TClassTable& Table);

}  // namespace drill::results
