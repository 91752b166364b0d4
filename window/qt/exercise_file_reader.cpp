// SPDX-License-Identifier: MIT
#include "exercise_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "command_line_text.h"

namespace {

namespace text = drill::command_line;

// Finds the exercise file in the configuration folders, fetches its bytes with system calls and
// hands them on to be checked. A TExerciseFileRead starts the fetch through TFetchApart as it is
// built; Take then collects the answer and passes it to Checked, and ReadExerciseFileAt does both
// in one go. A failed call travels on as a fault inside TFetchedFile.
std::vector<std::string> ConfigurationFolders() {
  std::vector<std::string> Folders;
  const char* Home = std::getenv("HOME");
  const char* ConfigHome = std::getenv("XDG_CONFIG_HOME");
  if (ConfigHome && *ConfigHome)
    Folders.emplace_back(ConfigHome);
  else if (Home && *Home)
    Folders.push_back(std::string(Home) + "/.config");
  const char* ConfigDirs = std::getenv("XDG_CONFIG_DIRS");
  const std::string Dirs = ConfigDirs && *ConfigDirs ? ConfigDirs : "/etc/xdg";
  // Empty entries are skipped: "/a::/b" ends entries at 2, 3 and 6, giving "/a", nothing and "/b";
  // Start then becomes 7, past the size of 6, and the loop ends.
  for (std::size_t Start = 0; Start <= Dirs.size();) {
    const std::size_t End = std::min(Dirs.find(':', Start), Dirs.size());
    if (End > Start) Folders.push_back(Dirs.substr(Start, End - Start));
    Start = End + 1;
  }
  return Folders;
}

drill::TFault FaultOfErrno(int Error) {
  switch (Error) {
    case ENOENT:
    case ENOTDIR:
      return drill::TFault::NotFound;
    case EACCES:
    case EPERM:
      return drill::TFault::NoPermission;
    case EISDIR:
      return drill::TFault::IsFolder;
    default:
      return drill::TFault::ReadFailed;
  }
}

}  // namespace

std::string DefaultExerciseFilePath() {
  for (const std::string& Folder : ConfigurationFolders()) {
    const std::string Path =
        Folder + "/" + text::ConfigurationFolderName + "/" + text::DefaultExerciseFileName;
    struct stat Status {};
    // Whatever stat finds is taken, even a folder, which FetchExerciseFile then refuses; a path
    // where stat fails for any reason is passed over.
    if (::stat(Path.c_str(), &Status) == 0) return Path;
  }
  return {};
}

TFetchedFile FetchExerciseFile(const std::string& Path) {
  // Not blocking, so that opening a FIFO does not wait for a writer; nothing is read before the file is known to
  // be a regular one.
  const int Descriptor = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (Descriptor < 0) return Refused(FaultOfErrno(errno));
  struct stat Status {};
  TFetchedFile File;
  // Asked of the descriptor, not the path, so the checks hold for the very file that is read, even
  // if the path is replaced meanwhile.
  if (::fstat(Descriptor, &Status) != 0) {
    File = Refused(drill::TFault::ReadFailed);
  } else if (S_ISDIR(Status.st_mode)) {
    File = Refused(drill::TFault::IsFolder);
  } else if (!S_ISREG(Status.st_mode)) {
    File = Refused(drill::TFault::NotRegularFile);
  } else if (Status.st_size > drill::MaxExerciseFileBytes) {
    File = Refused(drill::TFault::TooLarge, Status.st_size);
  } else {
    // One byte more than the limit, should the file have grown since.
    File.Bytes.assign(static_cast<std::size_t>(drill::MaxExerciseFileBytes) + 1, '\0');
    std::size_t Read = 0;
    bool Failed = false;
    // A read may give fewer bytes than asked, so it is repeated until the buffer is full, the file
    // ends or an error other than an interruption comes.
    while (Read < File.Bytes.size()) {
      const ssize_t Got = ::read(Descriptor, File.Bytes.data() + Read, File.Bytes.size() - Read);
      if (Got < 0 && errno == EINTR) continue;
      if (Got < 0) Failed = true;
      if (Got <= 0) break;
      Read += static_cast<std::size_t>(Got);
    }
    File.Bytes.resize(Read);
    // An error midway drops the bytes already read, so a partial file is not taken for a whole
    // one.
    if (Failed) File = Refused(drill::TFault::ReadFailed);
  }
  ::close(Descriptor);
  return File;
}

// Fetching must be declared after FilePath: it starts with FilePath, since Path has been moved
// from by then.
TExerciseFileRead::TExerciseFileRead(std::string Path, drill::TFileOrigin Origin, const TFetch& Fetch,
                                     std::chrono::milliseconds Deadline)
    : FilePath(std::move(Path)), FileOrigin(Origin), Fetching(Fetch, FilePath, Deadline) {}

std::optional<drill::TExerciseFile> TExerciseFileRead::Take() {
  const std::optional<TFetchedFile> Fetched = Fetching.Answer();
  if (!Fetched) return std::nullopt;
  return Checked(*Fetched, FileOrigin);
}

std::optional<drill::TExerciseFile> ReadExerciseFileAt(const std::string& Path, drill::TFileOrigin Origin,
                                                       const TFetch& Fetch, std::chrono::milliseconds Deadline) {
  return TExerciseFileRead(Path, Origin, Fetch, Deadline).Take();
}

std::string FullPath(const std::string& Path) {
  if (Path.empty() || Path.front() == '/') return Path;
  // The kernel keeps the working folder's path: asking for it reaches no file system.
  char* const Folder = ::getcwd(nullptr, 0);
  // Without a working folder the path stays relative.
  if (!Folder) return Path;
  std::string Full = Folder;
  std::free(Folder);
  std::string_view Rest = Path;
  while (Rest.substr(0, 2) == "./") Rest.remove_prefix(2);
  // In "/home", "././a.txt" becomes "/home/a.txt"; in "/", it becomes "/a.txt" without a doubled
  // slash. A leading "../" is kept.
  return Full + (Full.back() == '/' ? "" : "/") + std::string(Rest);
}
