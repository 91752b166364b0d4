// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "language.h"

// The class table: every record of a folder in one table, a line a run, oldest first, with the pupil's best grade
// so far for the same set in a last column: the grade of the finished run with the highest percentage.
namespace drill::results {

constexpr const char* ClassTableStem = "итоги-класса";
constexpr const char* ClassTableName = "итоги-класса.csv";

// A file of the folder, by its name (UTF-8, without the folder) and its bytes.
struct TRecordFile {
  std::string Name;
  std::string Bytes;
  bool Readable = true;  // false: the bytes could not be read
};

struct TSkipped {
  std::string Name;
  std::string Why;  // in the language asked for
};

struct TClassTable {
  std::vector<std::vector<std::string>> Lines;  // the header first
  std::vector<TSkipped> Skipped;
  int Runs = 0;
  int Pupils = 0;
  std::string From, To;  // "2026-12-19 08:05:09", of the first and the last run's start
};

// The percentage of a finished run, given its fields; nothing for a run not finished.
std::optional<int> FinishedPercent(const std::vector<std::string>& Run);
// Whether a file of the folder is taken for a record: a .csv that is not one of the tables made from them.
bool IsRecordName(const std::string& Name);
TClassTable ClassTableOf(const std::vector<TRecordFile>& Files, TLanguage Language);
// The table as a file a spreadsheet opens.
std::string ClassTableText(const TClassTable& Table);
// A table's lines as columns for a terminal, each as wide as its widest field.
std::string TableColumns(const std::vector<std::vector<std::string>>& Lines);

}  // namespace drill::results
