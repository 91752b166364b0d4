// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// A teacher's folder with Cyrillic letters and spaces in its path, as a school's share might have: the program is
// copied into it, and exercise files are written beside it as Notepad saves them.
class TTeacherFolder {
 public:
  // A fresh folder under the user's temporary folder, with a copy of Program; removed with everything in it. What an
  // earlier run that failed left in it is removed first.
  TTeacherFolder(const std::wstring& Program, const std::wstring& Name);
  ~TTeacherFolder();

  // Where the folder of that name is, made or not.
  static std::wstring PathOf(const std::wstring& Name);

  const std::wstring& Path() const { return Folder; }
  // The names of the files in it, sorted.
  std::vector<std::wstring> Files() const;
  std::wstring Program() const { return Folder + L"\\pascal-drill.exe"; }
  // Writes a file of the folder from UTF-8 text, with CRLF line ends: as UTF-16 with its byte order mark
  // (Notepad's "Unicode") or in Windows-1251 (Notepad's "ANSI" on a Russian Windows). Returns its path.
  std::wstring WriteUtf16(const std::wstring& Name, const std::string& Utf8) const;
  std::wstring WriteWindows1251(const std::wstring& Name, const std::string& Utf8) const;
  void Remove(const std::wstring& Name) const;

 private:
  void RemoveFiles() const;
  std::wstring Write(const std::wstring& Name, const std::string& Bytes) const;
  std::wstring Parent;
  std::wstring Folder;
};

// The bytes of a file as the program reads them from UTF-8 text written by the calls above.
std::string Utf16Bytes(const std::string& Utf8);
std::string Windows1251Bytes(const std::string& Utf8);
