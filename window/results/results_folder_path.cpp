// SPDX-License-Identifier: MIT
#include "results_folder_path.h"

namespace drill::results {
namespace {

// The folder part of a file's name, with its last separator; empty for a bare name.
std::string FolderOf(const std::string& File, const char* Separators) {
  const std::size_t Last = File.find_last_of(Separators);
  // The separator is kept so that the caller can append a folder directly: "/class/set.txt" gives
  // "/class/".
  return Last == std::string::npos ? std::string() : File.substr(0, Last + 1);
}

}  // namespace

std::string LinuxResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder) {
  if (!Folder.empty() && Folder[0] == '/') return Folder;
  const std::string Base = FolderOf(ExerciseFile, "/");
  // A bare file name has no folder part, so "results" named by "set.txt" becomes "./results".
  return (Base.empty() ? "./" : Base) + Folder;
}

std::string WindowsResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder) {
  // A share starts with two backslashes, so this test covers it as well as the drive's root.
  const bool Rooted = !Folder.empty() && (Folder[0] == '\\' || Folder[0] == '/');
  // The size is tested first so that index 2 exists when it is read.
  const bool Drive = Folder.size() > 2 && Folder[1] == ':' && (Folder[2] == '\\' || Folder[2] == '/');
  if (Rooted || Drive) return Folder;
  const std::string Base = FolderOf(ExerciseFile, "\\/");
  return (Base.empty() ? ".\\" : Base) + Folder;
}

std::string ResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder) {
#ifdef _WIN32
  return WindowsResultsFolderPath(ExerciseFile, Folder);
#else
  return LinuxResultsFolderPath(ExerciseFile, Folder);
#endif
}

}  // namespace drill::results
