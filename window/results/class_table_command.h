// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "language.h"

// --results FOLDER: the class table made from the folder's records, on every desktop program.
namespace drill::results {

struct TClassTableAnswer {
  int ExitCode = 0;
  std::string Said;     // the summary, the records skipped, or why there is no table
  std::string Columns;  // the table as columns, when asked for instead of the file
  std::string TablePath;  // the table written, UTF-8
  std::string PupilTablePath;  // the table of a row a pupil written beside it
};

// Reads every record of Folder (UTF-8) and writes the class table and the table by pupil beside them, or only
// gives their columns.
TClassTableAnswer MakeClassTable(const std::string& Folder, bool ColumnsOnly, TLanguage Language);

}  // namespace drill::results
