// SPDX-License-Identifier: MIT
// The Windows folder's record and class table reach the disk before they take their names: FlushFileBuffers on the
// temporary file's handle before MoveFileExW gives it its name. Seen by standing in for CreateFileW,
// FlushFileBuffers and MoveFileExW in this program's own import table, through which the folder's code calls them.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "class_table.h"
#include "class_table_command.h"
#include "record_writer.h"
#include "win32_text.h"

namespace {

using TCreate = HANDLE(WINAPI*)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE);
using TFlush = BOOL(WINAPI*)(HANDLE);
using TMove = BOOL(WINAPI*)(LPCWSTR, LPCWSTR, DWORD);

}  // namespace

// The import table's slots of the three calls, by the names the linker gives them.
extern "C" TCreate ImportedCreateFileW __asm__("__imp__CreateFileW@28");
extern "C" TFlush ImportedFlushFileBuffers __asm__("__imp__FlushFileBuffers@4");
extern "C" TMove ImportedMoveFileExW __asm__("__imp__MoveFileExW@12");

namespace {

TCreate RealCreate;
TFlush RealFlush;
TMove RealMove;
std::map<HANDLE, std::wstring> Opened;  // the file each handle was opened on
std::vector<std::wstring> Calls;        // "flush PATH", "move FROM TO", in the order they were made

HANDLE WINAPI Create(LPCWSTR Path, DWORD Access, DWORD Share, LPSECURITY_ATTRIBUTES Security, DWORD How, DWORD Flags,
                     HANDLE Template) {
  const HANDLE File = RealCreate(Path, Access, Share, Security, How, Flags, Template);
  if (File != INVALID_HANDLE_VALUE) Opened[File] = Path;
  return File;
}

BOOL WINAPI Flush(HANDLE File) {
  Calls.push_back(L"flush " + Opened[File]);
  return RealFlush(File);
}

BOOL WINAPI Move(LPCWSTR From, LPCWSTR To, DWORD Flags) {
  Calls.push_back(std::wstring(L"move ") + From + L" " + To);
  return RealMove(From, To, Flags);
}

template <typename TCall>
void StandIn(TCall& Slot, TCall By, TCall& Real) {
  DWORD Was = 0;
  VirtualProtect(&Slot, sizeof Slot, PAGE_READWRITE, &Was);
  Real = Slot;
  Slot = By;
  VirtualProtect(&Slot, sizeof Slot, Was, &Was);
}

int Failures = 0;

void Check(bool Condition, const std::string& What) {
  if (Condition) return;
  std::fprintf(stderr, "FAILED: %s\n", What.c_str());
  ++Failures;
}

long IndexOf(const std::wstring& Call) {
  for (std::size_t I = 0; I < Calls.size(); ++I)
    if (Calls[I] == Call) return static_cast<long>(I);
  return -1;
}

// The file moved into Target was flushed before the move.
void CheckFlushedBeforeMovedInto(const std::wstring& Target, const std::string& What) {
  std::wstring Moved;
  const std::wstring Ending = L" " + Target;
  for (const std::wstring& Call : Calls)
    if (Call.compare(0, 5, L"move ") == 0 && Call.size() > Ending.size() &&
        Call.compare(Call.size() - Ending.size(), std::wstring::npos, Ending) == 0)
      Moved = Call.substr(5, Call.size() - 5 - Ending.size());
  Check(!Moved.empty(), What + ": nothing was moved into its name");
  const long Flushed = IndexOf(L"flush " + Moved);
  Check(Flushed != -1, What + ": moved into its name unflushed");
  Check(Flushed < IndexOf(L"move " + Moved + Ending), What + ": flushed after it was moved");
}

}  // namespace

int wmain() {
  StandIn(ImportedCreateFileW, &Create, RealCreate);
  StandIn(ImportedFlushFileBuffers, &Flush, RealFlush);
  StandIn(ImportedMoveFileExW, &Move, RealMove);

  wchar_t Temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, Temp);
  const std::wstring Folder = std::wstring(Temp) + WideFromUtf8("итоги-сброс");
  for (const wchar_t* Name : {L"stem.csv", L"итоги-класса.csv"}) DeleteFileW((Folder + L"\\" + Name).c_str());
  CreateDirectoryW(Folder.c_str(), nullptr);
  const std::string FolderUtf8 = Utf8FromWide(Folder);

  const auto Written = drill::results::WriteRecordOnce(*drill::results::RecordFolderAt(FolderUtf8), "stem", "bytes");
  Check(Written.Error.Fault == drill::results::TFolderFault::None, "the record was not written");
  CheckFlushedBeforeMovedInto(Folder + L"\\stem.csv", "the record");

  Check(drill::results::MakeClassTable(FolderUtf8, false, drill::TLanguage::Russian).ExitCode == 0,
        "the class table was not made");
  CheckFlushedBeforeMovedInto(Folder + L"\\" + WideFromUtf8(drill::results::ClassTableName), "the class table");

  for (const wchar_t* Name : {L"stem.csv", L"итоги-класса.csv"}) DeleteFileW((Folder + L"\\" + Name).c_str());
  RemoveDirectoryW(Folder.c_str());
  if (Failures == 0) std::printf("the record and the class table flushed before their names\n");
  return Failures == 0 ? 0 : 1;
}
