// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "class_table.h"
#include "language.h"
#include "record_folder.h"

// What the program says about the results: on the result screen (always Russian, as the window is) and for the
// class table on the command line.
namespace drill::results {

// "Результат не сохранён: нет папки «…»." Folder is the full path.
std::string NotSavedLine(const TFolderError& Error, const std::string& Folder);
// Once a write given up for no answer has landed after all.
std::string SavedLateLine(const std::string& Folder);
// How many runs of how many pupils, from when to when, and every record skipped with why.
std::string ClassTableSummary(const TClassTable& Table, const std::string& TablePath, TLanguage Language);
// Why the class table could not be made.
std::string ClassTableFailure(const TFolderError& Error, const std::string& Folder, TLanguage Language);
// "Таблицу по ученикам не удалось записать: …" when the class table was written and the table by pupil was not.
std::string PupilTableFailure(const TFolderError& Error, const std::string& Folder, TLanguage Language);

}  // namespace drill::results
