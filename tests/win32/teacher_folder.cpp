// SPDX-License-Identifier: MIT
#include "teacher_folder.h"

#include <windows.h>

#include <algorithm>

#include "charset.h"
#include "drill_window.h"
#include "win32_text.h"

namespace {

// Builds a throwaway folder with a copy of the program and writes exercise files there in a chosen
// encoding. Text passes through WithCrlf, which expects bare \n, and then through one of the two
// encoders, whose bytes Write puts on the disk unchanged. The constructor makes the folder,
// empties it and copies the program in; the destructor empties and removes it again.
std::string WithCrlf(const std::string& Text) {
  std::string Result;
  for (const char C : Text) {
    if (C == '\n') Result += '\r';
    Result += C;
  }
  return Result;
}

}  // namespace

std::string Utf16Bytes(const std::string& Utf8) {
  std::string Bytes = "\xFF\xFE";
  for (const wchar_t Unit : WideFromUtf8(WithCrlf(Utf8).c_str())) {
    // Low byte first, to agree with the mark FF FE: U+0416 is written as 16 04.
    Bytes += static_cast<char>(Unit & 0xFF);
    Bytes += static_cast<char>(Unit >> 8);
  }
  return Bytes;
}

std::string Windows1251Bytes(const std::string& Utf8) { return drill::Windows1251FromUtf8(WithCrlf(Utf8)); }

std::wstring TTeacherFolder::PathOf(const std::wstring& Name) {
  wchar_t Temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, Temp);
  // GetTempPathW's result ends in a backslash, so Name follows it directly.
  return std::wstring(Temp) + Name + WideFromUtf8("\\8 класс");
}

TTeacherFolder::TTeacherFolder(const std::wstring& Program, const std::wstring& Name) : Folder(PathOf(Name)) {
  Parent = Folder.substr(0, Folder.rfind(L'\\'));
  // CreateDirectoryW makes one level at a time, so the parent comes first. A folder that already
  // exists makes the call fail, which does no harm here.
  CreateDirectoryW(Parent.c_str(), nullptr);
  CreateDirectoryW(Folder.c_str(), nullptr);
  RemoveFiles();
  // The parameter hides the method of the same name, hence this->.
  Check(CopyFileW(Program.c_str(), this->Program().c_str(), FALSE) != FALSE,
        "cannot copy the program into " + Utf8FromWide(Folder));
}

TTeacherFolder::~TTeacherFolder() {
  // RemoveDirectoryW takes an empty folder only: the files go first, then the folder, then its
  // parent.
  RemoveFiles();
  RemoveDirectoryW(Folder.c_str());
  RemoveDirectoryW(Parent.c_str());
}

std::vector<std::wstring> TTeacherFolder::Files() const {
  std::vector<std::wstring> Names;
  WIN32_FIND_DATAW Found{};
  const HANDLE Search = FindFirstFileW((Folder + L"\\*").c_str(), &Found);
  if (Search != INVALID_HANDLE_VALUE) {
    do {
      if (!(Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) Names.push_back(Found.cFileName);
    } while (FindNextFileW(Search, &Found));
    FindClose(Search);
  }
  std::sort(Names.begin(), Names.end());
  return Names;
}

// Files has finished its search before the first deletion. Subfolders are not listed and so stay.
void TTeacherFolder::RemoveFiles() const {
  for (const std::wstring& Name : Files()) Remove(Name);
}

std::wstring TTeacherFolder::Write(const std::wstring& Name, const std::string& Bytes) const {
  const std::wstring Path = Folder + L"\\" + Name;
  // CREATE_ALWAYS replaces a file of the same name, so a test can write an exercise anew.
  const HANDLE File = CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  Check(File != INVALID_HANDLE_VALUE, "cannot write " + Utf8FromWide(Path));
  DWORD Written = 0;
  WriteFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written, nullptr);
  CloseHandle(File);
  return Path;
}

std::wstring TTeacherFolder::WriteUtf16(const std::wstring& Name, const std::string& Utf8) const {
  return Write(Name, Utf16Bytes(Utf8));
}

std::wstring TTeacherFolder::WriteWindows1251(const std::wstring& Name, const std::string& Utf8) const {
  return Write(Name, Windows1251Bytes(Utf8));
}

void TTeacherFolder::Remove(const std::wstring& Name) const { DeleteFileW((Folder + L"\\" + Name).c_str()); }
