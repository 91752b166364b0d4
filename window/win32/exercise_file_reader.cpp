// SPDX-License-Identifier: MIT
#include "exercise_file_reader.h"

#include <windows.h>

#include <vector>

#include "command_line_text.h"
#include "win32_text.h"

namespace {

// Finds the exercise file beside the program and turns a path into a TExerciseFile. Whatever stops
// the reading comes back as a result holding a single fault, built by Refused, so callers look in
// one place for errors of the disk and of the contents. The checks run from opening through type
// and size to reading, and only bytes really read reach drill::ReadExerciseFile.
drill::TExerciseFile Refused(drill::TFault Fault, long long Value = 0) {
  drill::TExerciseFile File;
  File.Faults.push_back({Fault, 0, 0, Value});
  return File;
}

bool IsFolder(const std::wstring& Path) {
  const DWORD Attributes = GetFileAttributesW(Path.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would pass
  // for a folder.
  return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

drill::TFault FaultOfError(DWORD Error, const std::wstring& Path) {
  switch (Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return drill::TFault::NotFound;
    case ERROR_ACCESS_DENIED:
      // Windows refuses to open a folder as a file with the same error as a file it may not read.
      return IsFolder(Path) ? drill::TFault::IsFolder : drill::TFault::NoPermission;
    default:
      return drill::TFault::ReadFailed;
  }
}

}  // namespace

std::wstring DefaultExerciseFilePath() {
  std::vector<wchar_t> Module(MAX_PATH);
  DWORD Length = 0;
  // A path that does not fit is cut and the buffer's size returned, so the buffer doubles, 260 to
  // 520 and on, until the length is smaller.
  while ((Length = GetModuleFileNameW(nullptr, Module.data(), static_cast<DWORD>(Module.size()))) == Module.size())
    Module.resize(Module.size() * 2);
  std::wstring Path(Module.data(), Length);
  Path = Path.substr(0, Path.find_last_of(L"\\/") + 1) + WideFromUtf8(drill::command_line::DefaultExerciseFileName);
  return GetFileAttributesW(Path.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : Path;
}

drill::TExerciseFile ReadExerciseFileAt(const std::wstring& Path, drill::TFileOrigin Origin) {
  const HANDLE File = CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // GetLastError is read before FaultOfError runs, because IsFolder makes a system call that can
  // overwrite it.
  if (File == INVALID_HANDLE_VALUE) return Refused(FaultOfError(GetLastError(), Path));
  drill::TExerciseFile Result;
  LARGE_INTEGER Size{};
  // A device such as NUL opens like a file but has no size to check, so the type comes first.
  if (GetFileType(File) != FILE_TYPE_DISK) {
    Result = Refused(drill::TFault::NotRegularFile);
  } else if (!GetFileSizeEx(File, &Size)) {
    Result = Refused(drill::TFault::ReadFailed);
  } else if (Size.QuadPart > drill::MaxExerciseFileBytes) {
    Result = Refused(drill::TFault::TooLarge, Size.QuadPart);
  } else {
    // One byte more than the limit, should the file have grown since.
    std::string Bytes(static_cast<std::size_t>(drill::MaxExerciseFileBytes) + 1, '\0');
    DWORD Read = 0;
    if (ReadFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Read, nullptr)) {
      // Cuts off the zeros that the read did not fill.
      Bytes.resize(Read);
      Result = drill::ReadExerciseFile(Bytes, Origin);
    } else {
      Result = Refused(drill::TFault::ReadFailed);
    }
  }
  CloseHandle(File);
  return Result;
}
