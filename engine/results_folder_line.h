// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercise_file.h"

// The line of a teacher's file that names the folder where each run's result goes ("Итоги: \\учитель\итоги").
// The folder is only checked as a name that both Linux and Windows can take: it need not exist when the file is
// checked, since a share may be down at that time.
namespace drill {

constexpr int MaxResultsFolderLength = 200;

// The fault of the folder named on line Line, the name (Windows-1251, without the spaces around it) starting at
// column ValueColumn (from 1); nothing when the name can be used.
std::optional<TFileFault> ResultsFolderFault(int Line, int ValueColumn, std::string_view Folder);

}  // namespace drill
