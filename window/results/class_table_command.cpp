// SPDX-License-Identifier: MIT
#include "class_table_command.h"

#include "class_table.h"
#include "own_tables.h"
#include "record_folder.h"
#include "results_text.h"

namespace drill::results {
namespace {

std::string PathIn(const std::string& Folder, const std::string& Name) {
  const char Separator = Folder.find('\\') != std::string::npos ? '\\' : '/';
  return Folder + (Folder.empty() || Folder.back() == Separator ? "" : std::string(1, Separator)) + Name;
}

// What is said of a table the teacher changed, which the new one did not replace.
std::string KeptText(const TTablePlace& Place, TLanguage Language) {
  std::string Text;
  for (const std::string& Kept : Place.Kept)
    Text += Language == TLanguage::Russian
                ? "Файл " + Kept + " изменён после того, как его записал тренажёр, и оставлен как есть: новая таблица "
                                   "записана рядом, в " + Place.Name + ".\n"
                : Kept + " was changed after the drill wrote it and is left as it is: the new table is beside it, in " +
                      Place.Name + ".\n";
  return Text;
}

}  // namespace

TClassTableAnswer MakeClassTable(const std::string& Folder, bool ColumnsOnly, TLanguage Language) {
  TClassTableAnswer Answer;
  std::vector<TRecordFile> Files;
  if (const TFolderError Error = ReadFolder(Folder, Files); Error.Fault != TFolderFault::None) {
    Answer.ExitCode = 1;
    Answer.Said = ClassTableFailure(Error, Folder, Language) + "\n";
    return Answer;
  }
  const TClassTable Table = ClassTableOf(Files, Language);
  if (ColumnsOnly) {
    Answer.Columns = ClassTableColumns(Table);
    Answer.Said = ClassTableSummary(Table, {}, Language);
    return Answer;
  }
  TOwnTables Own(Files);
  const std::string Text = ClassTableText(Table);
  const TTablePlace Place = Own.PlaceFor(ClassTableStem, Text);
  if (const TFolderError Error = WriteOverFile(Folder, Place.Name, Text); Error.Fault != TFolderFault::None) {
    Answer.ExitCode = 1;
    Answer.Said = ClassTableFailure(Error, Folder, Language) + "\n";
    return Answer;
  }
  Own.Wrote(Place.Name, Text);
  // Without its fingerprint the table is only kept next time, never lost: no reason to fail what was written.
  WriteOverFile(Folder, FingerprintsName, Own.FingerprintsText());
  Answer.TablePath = PathIn(Folder, Place.Name);
  Answer.Said = ClassTableSummary(Table, Answer.TablePath, Language) + KeptText(Place, Language);
  return Answer;
}

}  // namespace drill::results
