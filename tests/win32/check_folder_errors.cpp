// SPDX-License-Identifier: MIT
// Every error a write into a folder can meet on Windows is said in words that name the folder by its full path, never
// as a number; and, under Wine, the record's folder made when the one above it exists, a missing one above said, and
// a file in the folder's place told apart from a missing folder.
#include <windows.h>

#include <cstdio>
#include <string>

#include "expect.h"
#include "record_writer.h"
#include "results_folder_path.h"
#include "results_text.h"
#include "win32_text.h"
#include "windows_folder_error.h"

namespace {

using namespace drill::results;

// One row of the table: a Windows error code and the fault that FolderErrorOfWindowsError must
// give for it when its second argument is false.
struct TCode {
  DWORD Error;
  TFolderFault Fault;
};

// What CreateFileW, WriteFile, FlushFileBuffers, MoveFileExW, CreateDirectoryW and FindFirstFileW answer on a local
// disk, a USB stick and a share.
const TCode Codes[] = {
    {ERROR_FILE_EXISTS, TFolderFault::Exists},           {ERROR_ALREADY_EXISTS, TFolderFault::Exists},
    {ERROR_PATH_NOT_FOUND, TFolderFault::NoFolder},      {ERROR_INVALID_DRIVE, TFolderFault::NoFolder},
    {ERROR_ACCESS_DENIED, TFolderFault::NoPermission},   {ERROR_NETWORK_ACCESS_DENIED, TFolderFault::NoPermission},
    {ERROR_LOGON_FAILURE, TFolderFault::NoPermission},   {ERROR_WRITE_PROTECT, TFolderFault::ReadOnly},
    // 1295, ERROR_DISK_QUOTA_EXCEEDED, which not every SDK names.
    {ERROR_DISK_FULL, TFolderFault::DiskFull},           {1295, TFolderFault::DiskFull},
    {ERROR_BAD_NETPATH, TFolderFault::NotAvailable},     {ERROR_NETNAME_DELETED, TFolderFault::NotAvailable},
    {ERROR_UNEXP_NET_ERR, TFolderFault::NotAvailable},   {ERROR_SEM_TIMEOUT, TFolderFault::NotAvailable},
    {ERROR_IO_DEVICE, TFolderFault::NotAvailable},       {ERROR_NOT_READY, TFolderFault::NotAvailable},
    {ERROR_GEN_FAILURE, TFolderFault::NotAvailable},     {ERROR_NO_NETWORK, TFolderFault::NotAvailable},
    {ERROR_FILENAME_EXCED_RANGE, TFolderFault::NameTooLong}, {ERROR_INVALID_NAME, TFolderFault::BadName},
    {ERROR_SHARING_VIOLATION, TFolderFault::Busy},       {ERROR_LOCK_VIOLATION, TFolderFault::Busy},
    {ERROR_TOO_MANY_OPEN_FILES, TFolderFault::NoResources}, {ERROR_NOT_ENOUGH_MEMORY, TFolderFault::NoResources},
    {ERROR_NOT_SUPPORTED, TFolderFault::Unsupported},    {ERROR_INVALID_FUNCTION, TFolderFault::Unsupported},
    {ERROR_CRC, TFolderFault::NotAvailable},             {ERROR_ARENA_TRASHED, TFolderFault::Other},
};

// The digits are ASCII, and in UTF-8 each byte of a Cyrillic letter is above 127, so Russian text
// cannot match by accident.
bool HasDigit(const std::string& Text) { return Text.find_first_of("0123456789") != std::string::npos; }

std::string Code(DWORD Error) { return "error " + std::to_string(Error); }

void CheckTheWords() {
  // With false as the second argument the code alone decides the fault; the loop after this one
  // passes true.
  for (const TCode& Case : Codes)
    Expect(FolderErrorOfWindowsError(Case.Error, false).Fault == Case.Fault, Code(Case.Error) + ": another fault");
  // Both codes are also in the table, as NoFolder and NoPermission. With true they must turn into
  // NotAFolder, so the flag outweighs the code.
  for (const DWORD Error : {ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED})
    Expect(FolderErrorOfWindowsError(Error, true).Fault == TFolderFault::NotAFolder,
           Code(Error) + " with a file in the folder's place");
  // The path must hold no digit: HasDigit searches the whole line, path included, and would take a
  // digit here for an error number.
  const std::string Folder = "\\\\сервер\\итоги\\класс";
  // The sweep runs far past the table, so a code with no row there must still be worded without
  // its number. It starts at 1 because 0 is ERROR_SUCCESS.
  for (DWORD Error = 1; Error < 16000; ++Error) {
    const TFolderError Fault = FolderErrorOfWindowsError(Error, false);
    // The search leaves out the last part, "\класс", so a line that names just the folder above it
    // passes too.
    for (const std::string& Line :
         {NotSavedLine(Fault, Folder), ClassTableFailure(Fault, Folder, drill::TLanguage::English)})
      if (HasDigit(Line) || Line.find("\\\\сервер\\итоги") == std::string::npos) {
        // Expect returns here if KeepGoing() was called; the break then keeps it to one report for
        // each code.
        Expect(false, Code(Error) + " is said as " + Line);
        break;
      }
  }
  // A drive's root keeps its backslash, "D:\", while a share's path is cut before it,
  // "\\сервер\класс".
  const struct {
    const char* Folder;
    const char* Line;
  } Above[] = {
      {"D:\\итоги", "Результат не сохранён: нет папки «D:\\», в которой создаётся папка «итоги»."},
      {"\\\\сервер\\класс\\итоги",
       "Результат не сохранён: нет папки «\\\\сервер\\класс», в которой создаётся папка «итоги»."},
  };
  // No row of the table expects NoFolderAbove, so the fault is built by hand.
  for (const auto& Case : Above)
    Expect(NotSavedLine({TFolderFault::NoFolderAbove}, Case.Folder) == Case.Line,
           "the folder above is said as " + NotSavedLine({TFolderFault::NoFolderAbove}, Case.Folder));
}

std::wstring Wide(const std::string& Text) { return WideFromUtf8(Text.c_str()); }

void CheckARealFolder() {
  wchar_t Temporary[MAX_PATH];
  GetTempPathW(MAX_PATH, Temporary);
  // GetTempPathW ends its path with a backslash, so the name follows directly. The process id
  // keeps runs at the same time apart.
  const std::string Base = Utf8FromWide(Temporary) + "папка учителя " + std::to_string(GetCurrentProcessId());
  // Only Base is made here; Made is left missing so that WriteRecordOnce has to create it.
  CreateDirectoryW(Wide(Base).c_str(), nullptr);
  const std::string Made = Base + "\\итоги 7 Б";
  const TWriteOutcome Outcome = WriteRecordOnce(*RecordFolderAt(Made), "stem", "bytes");
  Expect(Outcome.Error.Fault == TFolderFault::None && Outcome.Name == "stem.csv", "no record in the folder made");
  // Asks Windows itself, so that the outcome's own word is not the sole evidence.
  const DWORD Attributes = GetFileAttributesW(Wide(Made + "\\stem.csv").c_str());
  Expect(Attributes != INVALID_FILE_ATTRIBUTES, "the record is not in the folder made");
  // Two levels are missing here, against one for Made.
  const std::string Deep = Base + "\\нет такой\\итоги";
  Expect(WriteRecordOnce(*RecordFolderAt(Deep), "stem", "bytes").Error.Fault == TFolderFault::NoFolderAbove,
         "a missing folder above is not said");
  Expect(GetFileAttributesW(Wide(Base + "\\нет такой").c_str()) == INVALID_FILE_ATTRIBUTES,
         "the folder above was made too");
  const std::string File = Base + "\\файл";
  // Share mode 0 refuses other opens while the handle lives, so it is closed before the write is
  // tried.
  const HANDLE Handle = CreateFileW(Wide(File).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  CloseHandle(Handle);
  Expect(WriteRecordOnce(*RecordFolderAt(File), "stem", "bytes").Error.Fault == TFolderFault::NotAFolder,
         "a file in the folder's place is not said");
  // A relative exercise file is relative to the current folder, and said in full.
  SetCurrentDirectoryW(Wide(Base).c_str());
  Expect(ResultsFolderPath("exercises.txt", "итоги 7 Б") == Made,
         "the results folder is said as " + ResultsFolderPath("exercises.txt", "итоги 7 Б"));
  // Windows keeps the current folder open, and Base could not be removed while it is that folder.
  SetCurrentDirectoryW(Temporary);
  // RemoveDirectoryW takes only an empty folder, so the contents go first, from the inside out.
  DeleteFileW(Wide(Made + "\\stem.csv").c_str());
  RemoveDirectoryW(Wide(Made).c_str());
  DeleteFileW(Wide(File).c_str());
  RemoveDirectoryW(Wide(Base).c_str());
}

}  // namespace

int wmain() {
  return RunChecks(
      [] {
        // The words need no disk and come first; KeepGoing() is not called here, so a failure in
        // them ends the run before any folder is made.
        CheckTheWords();
        CheckARealFolder();
      },
      "every folder error said in words, the folder made one level");
}
