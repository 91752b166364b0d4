// SPDX-License-Identifier: MIT
#include "results_folder_path.h"

#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "win32_text.h"
#else
#include <unistd.h>
#endif

namespace drill::results {
namespace {

// The names of a path between its separators, with "." dropped and ".." taking the name before it away (never above
// the root).
std::vector<std::string> NamesOf(const std::string& Path, const char* Separators) {
  std::vector<std::string> Names;
  std::size_t Start = 0;
  while (Start <= Path.size()) {
    const std::size_t End = std::min(Path.find_first_of(Separators, Start), Path.size());
    const std::string Name = Path.substr(Start, End - Start);
    if (Name == "..") {
      if (!Names.empty()) Names.pop_back();
    } else if (!Name.empty() && Name != ".") {
      Names.push_back(Name);
    }
    Start = End + 1;
  }
  return Names;
}

std::string Joined(const std::string& Root, const std::vector<std::string>& Names, char Separator) {
  std::string Path = Root;
  for (std::size_t I = 0; I < Names.size(); ++I) Path += (I == 0 ? "" : std::string(1, Separator)) + Names[I];
  return Path;
}

// The folder part of a full path, without its last separator.
std::string FolderOf(const std::string& File, const char* Separators) {
  const std::size_t Last = File.find_last_of(Separators);
  return Last == std::string::npos ? std::string() : File.substr(0, Last);
}

std::string LinuxFullPath(const std::string& Path, const std::string& Base) {
  const std::string Absolute = !Path.empty() && Path[0] == '/' ? Path : Base + "/" + Path;
  return Joined("/", NamesOf(Absolute, "/"), '/');
}

bool IsSeparator(char C) { return C == '\\' || C == '/'; }
bool IsShare(const std::string& Path) { return Path.size() >= 2 && IsSeparator(Path[0]) && IsSeparator(Path[1]); }
bool HasDrive(const std::string& Path) { return Path.size() >= 2 && Path[1] == ':'; }

// The root a Windows path stands on ("D:" or "\\server\share") and what follows it.
std::pair<std::string, std::string> SplitRoot(const std::string& Path) {
  if (IsShare(Path)) {
    // The server and the share, as written: ".." never climbs above them.
    const std::size_t Server = std::min(Path.find_first_of("\\/", 2), Path.size());
    const std::size_t Share = std::min(Path.find_first_of("\\/", Server + 1), Path.size());
    const std::string Root = "\\\\" + Path.substr(2, Server - 2) +
                             (Server < Path.size() ? "\\" + Path.substr(Server + 1, Share - Server - 1) : "");
    return {Root, Share < Path.size() ? Path.substr(Share) : ""};
  }
  if (HasDrive(Path)) return {Path.substr(0, 2), Path.substr(2)};
  return {"", Path};
}

// Path made full against the full folder Base; a drive without a separator ("D:итоги") is taken from its root.
std::string WindowsFullPath(const std::string& Path, const std::string& Base) {
  std::string Absolute;
  if (IsShare(Path) || HasDrive(Path))
    Absolute = Path;
  else if (!Path.empty() && IsSeparator(Path[0]))
    Absolute = SplitRoot(Base).first + Path;
  else
    Absolute = Base + "\\" + Path;
  const auto [Root, Rest] = SplitRoot(Absolute);
  const std::vector<std::string> Names = NamesOf(Rest, "\\/");
  if (IsShare(Root)) return Names.empty() ? Root : Root + "\\" + Joined("", Names, '\\');
  return Joined(Root + "\\", Names, '\\');
}

std::string CurrentFolder() {
#ifdef _WIN32
  std::wstring Folder(MAX_PATH, L'\0');
  DWORD Length = GetCurrentDirectoryW(static_cast<DWORD>(Folder.size()), Folder.data());
  if (Length > Folder.size()) {
    Folder.resize(Length);
    Length = GetCurrentDirectoryW(static_cast<DWORD>(Folder.size()), Folder.data());
  }
  Folder.resize(Length < Folder.size() ? Length : 0);
  return Utf8FromWide(Folder);
#else
  std::string Folder(4096, '\0');
  // A current folder that was removed has no name: the root, rather than a path that is not full.
  if (!::getcwd(Folder.data(), Folder.size())) return "/";
  Folder.resize(Folder.find('\0'));
  return Folder;
#endif
}

}  // namespace

std::string LinuxResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder,
                                   const std::string& CurrentFolder) {
  return LinuxFullPath(Folder, FolderOf(LinuxFullPath(ExerciseFile, CurrentFolder), "/"));
}

std::string WindowsResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder,
                                     const std::string& CurrentFolder) {
  return WindowsFullPath(Folder, FolderOf(WindowsFullPath(ExerciseFile, CurrentFolder), "\\"));
}

std::string ResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder) {
#ifdef _WIN32
  return WindowsResultsFolderPath(ExerciseFile, Folder, CurrentFolder());
#else
  return LinuxResultsFolderPath(ExerciseFile, Folder, CurrentFolder());
#endif
}

std::string CommandLineFolderPath(const std::string& Folder) {
#ifdef _WIN32
  return WindowsFullPath(Folder, CurrentFolder());
#else
  return LinuxFullPath(Folder, CurrentFolder());
#endif
}

}  // namespace drill::results
