// SPDX-License-Identifier: MIT
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "posix_folder_error.h"
#include "record_folder.h"

namespace drill::results {
namespace {

TFolderError WriteAll(int Descriptor, std::string_view Bytes) {
  while (!Bytes.empty()) {
    const ssize_t Written = ::write(Descriptor, Bytes.data(), Bytes.size());
    if (Written < 0 && errno == EINTR) continue;
    if (Written < 0) return FolderErrorOfErrno(errno);
    Bytes.remove_prefix(static_cast<std::size_t>(Written));
  }
  return {};
}

class TPosixFolder final : public TRecordFolder {
 public:
  explicit TPosixFolder(std::string Path) : Folder(std::move(Path)) {}

  TFolderError CreateNew(const std::string& Name, std::string_view Bytes) override {
    const std::string Path = PathOf(Name);
    const int Descriptor = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (Descriptor < 0) return WhereNotAFolder(FolderErrorOfErrno(errno));
    TFolderError Error = WriteAll(Descriptor, Bytes);
    // A full disk may only tell at the flush or the close.
    if (Error.Fault == TFolderFault::None && ::fsync(Descriptor) != 0 && errno != EINVAL)
      Error = FolderErrorOfErrno(errno);
    if (::close(Descriptor) != 0 && Error.Fault == TFolderFault::None && errno != EINTR)
      Error = FolderErrorOfErrno(errno);
    if (Error.Fault != TFolderFault::None) ::unlink(Path.c_str());
    return Error;
  }

  TFolderError MoveNoReplace(const std::string& From, const std::string& To) override {
    const std::string Source = PathOf(From);
    const std::string Target = PathOf(To);
    if (::renameat2(AT_FDCWD, Source.c_str(), AT_FDCWD, Target.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return FolderErrorOfErrno(errno);
    // A file system without the renaming that keeps a taken name: a second link, which fails where the name is
    // taken, then the first one goes.
    // Where even that is refused with EPERM, the file system has no second links: the folder was writable a moment
    // ago, for the temporary file.
    if (::link(Source.c_str(), Target.c_str()) != 0)
      return errno == EPERM ? TFolderError{TFolderFault::Unsupported, EPERM} : FolderErrorOfErrno(errno);
    ::unlink(Source.c_str());
    return {};
  }

  void Remove(const std::string& Name) override { ::unlink(PathOf(Name).c_str()); }

  TFolderError MakeFolder() override {
    // Rights as the umask and the folder above give them, as for any folder the account makes.
    if (::mkdir(Folder.c_str(), 0777) == 0) return {};
    if (errno == ENOENT) return {TFolderFault::NoFolderAbove, ENOENT};
    if (errno != EEXIST) return WhereNotAFolder(FolderErrorOfErrno(errno));
    struct stat Status {};
    if (::stat(Folder.c_str(), &Status) != 0) return FolderErrorOfErrno(errno);
    return S_ISDIR(Status.st_mode) ? TFolderError{} : TFolderError{TFolderFault::NotAFolder, ENOTDIR};
  }

 private:
  std::string PathOf(const std::string& Name) const { return Folder + "/" + Name; }

  // ENOTDIR says that some folder on the path is a file: the results folder itself, or one above it, which is then
  // as missing as a folder that is not there.
  TFolderError WhereNotAFolder(TFolderError Error) const {
    struct stat Status {};
    if (Error.Fault == TFolderFault::NotAFolder && ::stat(Folder.c_str(), &Status) != 0)
      Error.Fault = TFolderFault::NoFolderAbove;
    return Error;
  }

  std::string Folder;
};

}  // namespace

std::shared_ptr<TRecordFolder> RecordFolderAt(const std::string& Path) { return std::make_shared<TPosixFolder>(Path); }

TFolderError ReadFolder(const std::string& Path, std::vector<TRecordFile>& Files) {
  DIR* Folder = ::opendir(Path.c_str());
  if (!Folder) return FolderErrorOfErrno(errno);
  while (const dirent* Entry = ::readdir(Folder)) {
    const std::string Name = Entry->d_name;
    if (Name == "." || Name == "..") continue;
    const std::string File = Path + "/" + Name;
    struct stat Status {};
    if (::stat(File.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode)) continue;
    TRecordFile Record{Name, {}, false};
    const int Descriptor = ::open(File.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Descriptor >= 0) {
      char Buffer[16384];
      ssize_t Got = 0;
      while ((Got = ::read(Descriptor, Buffer, sizeof Buffer)) > 0) Record.Bytes.append(Buffer, static_cast<std::size_t>(Got));
      Record.Readable = Got == 0;
      ::close(Descriptor);
    }
    Files.push_back(std::move(Record));
  }
  ::closedir(Folder);
  return {};
}

TFolderError WriteOverFile(const std::string& Path, const std::string& Name, std::string_view Bytes) {
  const std::string Temporary = "~" + Name + ".tmp";
  TPosixFolder Folder(Path);
  Folder.Remove(Temporary);
  if (const TFolderError Error = Folder.CreateNew(Temporary, Bytes); Error.Fault != TFolderFault::None) return Error;
  if (::rename((Path + "/" + Temporary).c_str(), (Path + "/" + Name).c_str()) != 0) {
    const TFolderError Error = FolderErrorOfErrno(errno);
    Folder.Remove(Temporary);
    return Error;
  }
  return {};
}

}  // namespace drill::results
