// SPDX-License-Identifier: MIT
#include <windows.h>

#include "record_folder.h"
#include "windows_folder_error.h"
#include "win32_text.h"

namespace drill::results {
namespace {

// Keeps record files in a Windows folder through the Win32 calls: creating, moving, removing,
// listing and replacing them. Paths and names arrive in UTF-8 and are widened before each call.
// Failures go through ErrorOf, which looks at the folder's path again to tell a missing folder
// from a file of that name. That look can itself change the thread's last error, so GetLastError
// has to be read before it.
bool IsFolder(const std::wstring& Path) {
  const DWORD Attributes = GetFileAttributesW(Path.c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Exists(const std::wstring& Path) { return GetFileAttributesW(Path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TFolderError ErrorOf(DWORD Error, const std::wstring& Folder) {
  if (Error == ERROR_SUCCESS) return {};
  return FolderErrorOfWindowsError(Error, Exists(Folder) && !IsFolder(Folder));
}

class TWindowsFolder final : public TRecordFolder {
 public:
  explicit TWindowsFolder(const std::string& Path) : Folder(WideFromUtf8(Path.c_str())) {}

  TFolderError CreateNew(const std::string& Name, std::string_view Bytes) override {
    const std::wstring Path = PathOf(Name);
    // CREATE_NEW fails if the name is taken, so an existing record is not overwritten. The share
    // mode of 0 keeps others from opening the file until it is closed.
    const HANDLE File =
        CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (File == INVALID_HANDLE_VALUE) return ErrorOf(GetLastError(), Folder);
    DWORD Error = ERROR_SUCCESS;
    DWORD Written = 0;
    if (!WriteFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written, nullptr) ||
        Written != Bytes.size() || !FlushFileBuffers(File))
      Error = GetLastError();
    // The handle is closed before the deletion: it shares nothing, so DeleteFileW would fail while
    // it is open.
    CloseHandle(File);
    if (Error != ERROR_SUCCESS) DeleteFileW(Path.c_str());
    return ErrorOf(Error, Folder);
  }

  TFolderError MoveNoReplace(const std::string& From, const std::string& To) override {
    // Without MOVEFILE_REPLACE_EXISTING a name that is taken stays as it was.
    if (MoveFileExW(PathOf(From).c_str(), PathOf(To).c_str(), MOVEFILE_WRITE_THROUGH)) return {};
    return ErrorOf(GetLastError(), Folder);
  }

  void Remove(const std::string& Name) override { DeleteFileW(PathOf(Name).c_str()); }

  TFolderError MakeFolder() override {
    // No security of its own: the folder takes the rights of the one it is made in, as Explorer's new folder does.
    if (CreateDirectoryW(Folder.c_str(), nullptr)) return {};
    const DWORD Error = GetLastError();
    if (Error == ERROR_PATH_NOT_FOUND) return {TFolderFault::NoFolderAbove, static_cast<long>(Error)};
    // A folder that is already there counts as success, so MakeFolder can be called again; a file
    // of that name gives NotAFolder.
    if (Error == ERROR_ALREADY_EXISTS)
      return IsFolder(Folder) ? TFolderError{} : TFolderError{TFolderFault::NotAFolder, static_cast<long>(Error)};
    return ErrorOf(Error, Folder);
  }

 private:
  std::wstring PathOf(const std::string& Name) const {
    const bool Ends = !Folder.empty() && (Folder.back() == L'\\' || Folder.back() == L'/');
    return Folder + (Ends ? L"" : L"\\") + WideFromUtf8(Name.c_str());
  }

  std::wstring Folder;
};

}  // namespace

std::shared_ptr<TRecordFolder> RecordFolderAt(const std::string& Path) {
  return std::make_shared<TWindowsFolder>(Path);
}

TFolderError ReadFolder(const std::string& Path, std::vector<TRecordFile>& Files) {
  const std::wstring Folder = WideFromUtf8(Path.c_str());
  const std::wstring Base = Folder + (!Folder.empty() && (Folder.back() == L'\\' || Folder.back() == L'/') ? L"" : L"\\");
  WIN32_FIND_DATAW Found{};
  const HANDLE Search = FindFirstFileW((Base + L"*").c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) {
    const DWORD Error = GetLastError();
    // No match at all means an empty folder, not a fault; a folder that does not exist gives
    // ERROR_PATH_NOT_FOUND instead.
    return Error == ERROR_FILE_NOT_FOUND ? TFolderError{} : ErrorOf(Error, Folder);
  }
  do {
    // In a do-while loop, continue goes on to FindNextFileW, so subfolders and the "." and ".."
    // entries are passed over without stopping the search.
    if (Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // Readable starts as false, so a file that cannot be opened is still listed, with no bytes.
    TRecordFile Record{Utf8FromWide(Found.cFileName), {}, false};
    const HANDLE File = CreateFileW((Base + Found.cFileName).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (File != INVALID_HANDLE_VALUE) {
      char Buffer[16384];
      DWORD Got = 0;
      BOOL Read = FALSE;
      while ((Read = ReadFile(File, Buffer, sizeof Buffer, &Got, nullptr)) && Got > 0) Record.Bytes.append(Buffer, Got);
      // ReadFile succeeds with zero bytes at the end of a file, so a FALSE here means that reading
      // broke off; the bytes got before that stay in the record.
      Record.Readable = Read != FALSE;
      CloseHandle(File);
    }
    Files.push_back(std::move(Record));
  } while (FindNextFileW(Search, &Found));
  FindClose(Search);
  return {};
}

TFolderError WriteOverFile(const std::string& Path, const std::string& Name, std::string_view Bytes) {
  TWindowsFolder Folder(Path);
  const std::string Temporary = "~" + Name + ".tmp";
  // A temporary file left by an earlier run would make CreateNew fail with Exists.
  Folder.Remove(Temporary);
  if (const TFolderError Error = Folder.CreateNew(Temporary, Bytes); Error.Fault != TFolderFault::None) return Error;
  const std::wstring Base = WideFromUtf8(Path.c_str()) + L"\\";
  // The old file keeps its name and contents until the new bytes are written in full under the
  // temporary name.
  if (!MoveFileExW((Base + WideFromUtf8(Temporary.c_str())).c_str(), (Base + WideFromUtf8(Name.c_str())).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // The error is taken before Remove, whose own call could change it.
    const TFolderError Error = ErrorOf(GetLastError(), WideFromUtf8(Path.c_str()));
    Folder.Remove(Temporary);
    return Error;
  }
  return {};
}

}  // namespace drill::results
