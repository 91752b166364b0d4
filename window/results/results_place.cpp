// SPDX-License-Identifier: MIT
#include "results_place.h"

#include "catalogue.h"
#include "charset.h"
#include "record_folder.h"
#include "results_folder_path.h"

namespace drill::results {

namespace {

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0: the whole path is the
// name.
std::string BaseName(const std::string& Path) { return Path.substr(Path.find_last_of(FolderSeparators) + 1); }

}  // namespace

std::optional<TResultsPlace> ResultsPlaceOf(const std::string& ExerciseFile, const TExerciseFile& File, bool OwnSet) {
  if (File.ResultsFolder.empty()) return std::nullopt;
  const std::string Folder = ResultsFolderPath(ExerciseFile, File.ResultsFolder);
  // The built-in set leaves file name and fingerprint empty, so a record carries them only for a
  // set of the file's own.
  return TResultsPlace{Folder, RecordFolderAt(Folder),
                       {Utf8FromWindows1251(Exercises().Topic), OwnSet ? BaseName(ExerciseFile) : "",
                        OwnSet ? File.Fingerprint : ""}};
}

}  // namespace drill::results
