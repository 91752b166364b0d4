// SPDX-License-Identifier: MIT
#include "class_table_command.h"

#include "class_table.h"
#include "csv_text.h"
#include "own_tables.h"
#include "pupil_table.h"
#include "record_folder.h"
#include "results_folder_path.h"
#include "results_text.h"

namespace drill::results {
namespace {

// Makes both tables from a folder in one go: it reads the files, builds the class table, derives
// the pupil table from it, and returns them as columns or writes them. TOwnTables chooses each
// file name from the folder as it was read, and a fingerprint is noted after its table is written,
// so the fingerprints file has to come last. A failure on the class table ends the run, while one
// on the pupil table sets the exit code and leaves the first table and its message standing.
std::string PathIn(const std::string& Folder, const std::string& Name) {
  const char Separator = Folder.find('\\') != std::string::npos ? '\\' : '/';
  return Folder + (Folder.empty() || Folder.back() == Separator ? "" : std::string(1, Separator)) + Name;
}

// What is said of the tables the teacher changed, which the new one did not replace.
std::string KeptText(const TTablePlace& Place, TLanguage Language) {
  // Stays empty when no table was kept, so callers append it without asking.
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

TClassTableAnswer MakeClassTable(const std::string& Named, bool ColumnsOnly, TLanguage Language) {
  // Every message names the folder in full, whatever the teacher typed.
  const std::string Folder = CommandLineFolderPath(Named);
  TClassTableAnswer Answer;
  std::vector<TRecordFile> Files;
  if (const TFolderError Error = ReadFolder(Folder, Files); Error.Fault != TFolderFault::None) {
    Answer.ExitCode = 1;
    Answer.Said = ClassTableFailure(Error, Folder, Language) + "\n";
    return Answer;
  }
  const TClassTable Table = ClassTableOf(Files, Language);
  const std::vector<std::vector<std::string>> Pupils = PupilTableOf(Table);
  // This branch returns before anything is written to the folder, and the summary gets an empty
  // path.
  if (ColumnsOnly) {
    Answer.Columns = TableColumns(Table.Lines) + "\n" + TableColumns(Pupils);
    Answer.Said = ClassTableSummary(Table, {}, Language);
    return Answer;
  }
  // Own keeps pointers into Files, so Files must outlive it and must not be changed from here on.
  TOwnTables Own(Files);
  const std::string Text = ClassTableText(Table);
  const TTablePlace Place = Own.PlaceFor(ClassTableStem, Text);
  if (const TFolderError Error = WriteOverFile(Folder, Place.Name, Text); Error.Fault != TFolderFault::None) {
    Answer.ExitCode = 1;
    Answer.Said = ClassTableFailure(Error, Folder, Language) + "\n";
    return Answer;
  }
  Own.Wrote(Place.Name, Text);
  Answer.TablePath = PathIn(Folder, Place.Name);
  Answer.Said = ClassTableSummary(Table, Answer.TablePath, Language) + KeptText(Place, Language);

  const std::string PupilText = CsvFile(Pupils);
  // The two stems are numbered apart: an edited class table can move the new one to "-2" while the
  // pupil table keeps its plain name.
  const TTablePlace PupilPlace = Own.PlaceFor(PupilTableStem, PupilText);
  const std::string PupilPath = PathIn(Folder, PupilPlace.Name);
  if (const TFolderError Error = WriteOverFile(Folder, PupilPlace.Name, PupilText); Error.Fault == TFolderFault::None) {
    Own.Wrote(PupilPlace.Name, PupilText);
    Answer.PupilTablePath = PupilPath;
    Answer.Said += (Language == TLanguage::Russian ? "По ученикам: " : "By pupil: ") + PupilPath + ".\n" +
                   KeptText(PupilPlace, Language);
  } else {
    Answer.ExitCode = 1;
    Answer.Said += PupilTableFailure(Error, Folder, Language) + "\n";
  }
  // Without its fingerprint a table is only kept next time, never lost: no reason to fail what was written.
  WriteOverFile(Folder, FingerprintsName, Own.FingerprintsText());
  return Answer;
}

}  // namespace drill::results
