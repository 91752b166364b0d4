// SPDX-License-Identifier: MIT
#include "exercise_file_reader.h"

#include <windows.h>

#include <vector>

#include "answer_in_time.h"
#include "command_line_text.h"
#include "win32_text.h"

namespace {

// Fetches the bytes of an exercise file through Win32 calls and turns what goes wrong into faults.
// ReadExerciseFileAt runs the fetch under a deadline and hands what came back to Checked;
// FetchExerciseFile, its usual fetch, holds the calls that may hang. DefaultExerciseFilePath and
// FullPath yield the paths to give it, and the functions share no state.
bool IsFolderPath(const std::wstring& Path) {
  const DWORD Attributes = GetFileAttributesW(Path.c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

drill::TFault FaultOfError(DWORD Error) {
  switch (Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return drill::TFault::NotFound;
    case ERROR_ACCESS_DENIED:
      return drill::TFault::NoPermission;
    default:
      return drill::TFault::ReadFailed;
  }
}

}  // namespace

std::wstring DefaultExerciseFilePath() {
  std::vector<wchar_t> Module(MAX_PATH);
  DWORD Length = 0;
  // A result equal to the buffer's size means that the path was cut off, so the buffer doubles,
  // from 260 to 520 characters and on, until the path fits.
  while ((Length = GetModuleFileNameW(nullptr, Module.data(), static_cast<DWORD>(Module.size()))) == Module.size())
    Module.resize(Module.size() * 2);
  std::wstring Path(Module.data(), Length);
  Path = Path.substr(0, Path.find_last_of(L"\\/") + 1) + WideFromUtf8(drill::command_line::DefaultExerciseFileName);
  return GetFileAttributesW(Path.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : Path;
}

TFetchedFile FetchExerciseFile(const std::wstring& Path) {
  // Before opening: Windows refuses to open a folder as a file with the same error as a file it may not read.
  if (IsFolderPath(Path)) return Refused(drill::TFault::IsFolder);
  const HANDLE File = CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The error is read at once, before another system call can replace it.
  if (File == INVALID_HANDLE_VALUE) return Refused(FaultOfError(GetLastError()));
  TFetchedFile Result;
  LARGE_INTEGER Size{};
  // CreateFileW opens devices and pipes too, where a size means nothing and a read could wait.
  if (GetFileType(File) != FILE_TYPE_DISK) {
    Result = Refused(drill::TFault::NotRegularFile);
  } else if (!GetFileSizeEx(File, &Size)) {
    Result = Refused(drill::TFault::ReadFailed);
  } else if (Size.QuadPart > drill::MaxExerciseFileBytes) {
    Result = Refused(drill::TFault::TooLarge, Size.QuadPart);
  } else {
    // One byte more than the limit, should the file have grown since.
    Result.Bytes.assign(static_cast<std::size_t>(drill::MaxExerciseFileBytes) + 1, '\0');
    DWORD Read = 0;
    if (ReadFile(File, Result.Bytes.data(), static_cast<DWORD>(Result.Bytes.size()), &Read, nullptr))
      Result.Bytes.resize(Read);
    else
      Result = Refused(drill::TFault::ReadFailed);
  }
  CloseHandle(File);
  return Result;
}

std::optional<drill::TExerciseFile> ReadExerciseFileAt(const std::wstring& Path, drill::TFileOrigin Origin,
                                                       const TFetch& Fetch, std::chrono::milliseconds Deadline) {
  // Path and Fetch are captured by value, since a thread still waiting after the deadline outlives
  // this call and its reference parameters.
  const std::optional<TFetchedFile> Fetched =
      drill::AnswerInTime<TFetchedFile>([Path, Fetch] { return Fetch(Path); }, Deadline);
  if (!Fetched) return std::nullopt;
  return Checked(*Fetched, Origin);
}

bool IsFolder(const drill::TExerciseFile& File) {
  return File.Faults.size() == 1 && File.Faults.front().Fault == drill::TFault::IsFolder;
}

std::wstring FullPath(const std::wstring& Path) {
  const DWORD Length = GetFullPathNameW(Path.c_str(), 0, nullptr, nullptr);
  if (Length == 0) return Path;
  std::wstring Full(Length, L'\0');
  // The first call counts the terminating null and this one does not: for C:\a.txt they give 9 and
  // 8. Length or more means that the path outgrew the buffer between the calls.
  const DWORD Written = GetFullPathNameW(Path.c_str(), Length, Full.data(), nullptr);
  if (Written == 0 || Written >= Length) return Path;
  Full.resize(Written);
  return Full;
}
