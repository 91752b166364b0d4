// SPDX-License-Identifier: MIT
#include "class_table_command.h"

#include "class_table.h"
#include "record_folder.h"
#include "results_text.h"

namespace drill::results {

// Only a folder that cannot be read or a table that cannot be written gives exit code 1; skipped
// records leave it at 0.
TClassTableAnswer MakeClassTable(const std::string& Folder, bool ColumnsOnly, TLanguage Language) {
  TClassTableAnswer Answer;
  std::vector<TRecordFile> Files;
  if (const TFolderError Error = ReadFolder(Folder, Files); Error.Fault != TFolderFault::None) {
    Answer.ExitCode = 1;
    Answer.Said = ClassTableFailure(Error, Folder, Language) + "\n";
    return Answer;
  }
  const TClassTable Table = ClassTableOf(Files, Language);
  // The path follows the folder's own style: "C:\\runs" gets a backslash, "runs" a slash, and an
  // empty folder or one that already ends in its separator gets nothing.
  const char Separator = Folder.find('\\') != std::string::npos ? '\\' : '/';
  Answer.TablePath = Folder + (Folder.empty() || Folder.back() == Separator ? "" : std::string(1, Separator)) +
                     ClassTableName;
  // Nothing is written here, so the summary is given an empty path.
  if (ColumnsOnly) {
    Answer.Columns = ClassTableColumns(Table);
    Answer.Said = ClassTableSummary(Table, {}, Language);
    return Answer;
  }
  if (const TFolderError Error = WriteOverFile(Folder, ClassTableName, ClassTableText(Table));
      Error.Fault != TFolderFault::None) {
    Answer.ExitCode = 1;
    Answer.Said = ClassTableFailure(Error, Folder, Language) + "\n";
    return Answer;
  }
  Answer.Said = ClassTableSummary(Table, Answer.TablePath, Language);
  return Answer;
}

}  // namespace drill::results
