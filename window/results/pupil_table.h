// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "class_table.h"

// The table for the register: one row a pupil and set, with the runs, the best and the last result, the day of the
// last run and the tasks a run, so that a teacher copies one column into the register.
namespace drill::results {

constexpr const char* PupilTableStem = "итоги-учеников";

// What tells one pupil from another: the name in lower case, «ё» as «е», without spaces, so that «Ёлкин  Ёж»,
// «елкин ёж» and «ЕлкинЁж» are one pupil.
std::string PupilKey(const std::string& Name);

// The rows, the header first, from the class table's runs (oldest first): pupils by the set in the order the sets
// were first played, then by name.
std::vector<std::vector<std::string>> PupilTableOf(const TClassTable& Table);

}  // namespace drill::results
