// SPDX-License-Identifier: MIT
// Three pupils finishing their runs at the same moment into one Windows folder with Cyrillic letters and spaces in its
// path, all wanting the same record name: three whole records, no clash, no temporary file left, and the class table
// made from them. Each pupil is finish-a-run.exe, the program's own results door and writer around a whole run.
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "class_table_command.h"
#include "csv_text.h"
#include "run_record.h"
#include "win32_text.h"

namespace {

// The first name needs CSV quoting for its semicolon and quotes and starts with "=", which a
// spreadsheet would take for a formula. Ё lies outside the А to я range of Unicode.
const std::vector<std::string> Pupils = {"=Иванов; \"Петя\"", "Сидорова Анна", "Ёлкин Ёж"};

// Ends the whole process at the first failure, so the test folder stays behind for the next run to
// empty. What is built before the call even when Condition holds, so a call inside it runs every
// time.
void Check(bool Condition, const std::string& What) {
  if (Condition) return;
  std::fprintf(stderr, "FAILED: %s\n", What.c_str());
  std::exit(1);
}

// An argument as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& Argument) {
  std::wstring Text = L"\"";
  for (const wchar_t C : Argument) {
    // The first pupil's name goes out as "=Иванов; \"Петя\"". Backslashes are copied as they are,
    // so an argument must not end in one or have one before a quote.
    if (C == L'"') Text += L'\\';
    Text += C;
  }
  return Text + L"\"";
}

// Plain handles with no destructor: a copy names the same pipes and process, so it can be returned
// and stored by value.
struct TPupil {
  PROCESS_INFORMATION Process{};
  HANDLE Input = nullptr;   // its standard input, ours to write
  HANDLE Output = nullptr;  // its standard output, ours to read
};

// Reads byte by byte so that nothing after the line end is taken from the pipe and a later call
// finds it. At the end of the pipe it returns what came so far, perhaps nothing.
std::string ReadLine(HANDLE Pipe) {
  std::string Line;
  char C = 0;
  DWORD Got = 0;
  while (ReadFile(Pipe, &C, 1, &Got, nullptr) && Got == 1 && C != '\n') Line += C;
  if (!Line.empty() && Line.back() == '\r') Line.pop_back();
  return Line;
}

TPupil Start(const std::wstring& Program, const std::wstring& Folder, const std::string& Name) {
  // Makes both ends of each pipe inheritable; the ends kept here are taken out of inheritance
  // below.
  SECURITY_ATTRIBUTES Inherited{sizeof Inherited, nullptr, TRUE};
  HANDLE ChildInput = nullptr, ChildOutput = nullptr;
  TPupil Pupil;
  Check(CreatePipe(&ChildInput, &Pupil.Input, &Inherited, 0) && CreatePipe(&Pupil.Output, &ChildOutput, &Inherited, 0),
        "no pipes");
  // Otherwise the pupils would inherit our ends too, and closing Input here would not end a
  // pupil's standard input while another copy was open.
  SetHandleInformation(Pupil.Input, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(Pupil.Output, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  Startup.dwFlags = STARTF_USESTDHANDLES;
  Startup.hStdInput = ChildInput;
  Startup.hStdOutput = ChildOutput;
  Startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  // 2026-12-19 08:05:09 UTC for every pupil: the same record name wanted by all three.
  std::wstring Line = Quoted(Program) + L" " + Quoted(Folder) + L" 1797667509 " + Quoted(WideFromUtf8(Name.c_str()));
  // Handle inheritance must be on for the pipe ends to reach the child. CreateProcessW may write
  // into the command line, hence the modifiable buffer.
  Check(CreateProcessW(Program.c_str(), Line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &Startup,
                       &Pupil.Process) != FALSE,
        "cannot start " + Utf8FromWide(Program));
  // The child has its own copies. With ours closed, ReadLine ends when the child does, and the
  // next pupil does not inherit them.
  CloseHandle(ChildInput);
  CloseHandle(ChildOutput);
  return Pupil;
}

// Gives bare names, without the folder, in whatever order the file system lists them. A folder
// that does not exist gives an empty list.
std::vector<std::wstring> FilesOf(const std::wstring& Folder) {
  std::vector<std::wstring> Files;
  WIN32_FIND_DATAW Found{};
  const HANDLE Search = FindFirstFileW((Folder + L"\\*").c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) return Files;
  do {
    if (!(Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) Files.push_back(Found.cFileName);
  } while (FindNextFileW(Search, &Found));
  FindClose(Search);
  return Files;
}

std::string Bytes(const std::wstring& Path) {
  const HANDLE File = CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  Check(File != INVALID_HANDLE_VALUE, "cannot read " + Utf8FromWide(Path));
  std::string Text(static_cast<std::size_t>(GetFileSize(File, nullptr)), '\0');
  DWORD Got = 0;
  ReadFile(File, Text.data(), static_cast<DWORD>(Text.size()), &Got, nullptr);
  CloseHandle(File);
  return Text;
}

}  // namespace

int wmain() {
  wchar_t Module[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, Module, MAX_PATH);
  std::wstring Program = Module;
  Program = Program.substr(0, Program.find_last_of(L'\\') + 1) + L"finish-a-run.exe";
  wchar_t Temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, Temp);
  // GetTempPathW ends its path with a backslash, so the folder name follows directly.
  const std::wstring Folder = std::wstring(Temp) + WideFromUtf8("Итоги 7 «Б» класса");
  // Files left by a failed run would spoil the count of records below. The folder itself may still
  // be there, so the result of creating it is not checked.
  for (const std::wstring& File : FilesOf(Folder)) DeleteFileW((Folder + L"\\" + File).c_str());
  CreateDirectoryW(Folder.c_str(), nullptr);

  std::vector<TPupil> Started;
  for (const std::string& Name : Pupils) Started.push_back(Start(Program, Folder, Name));
  // A barrier: no pupil is told to go on until all three have reported, so their writes fall as
  // close together as possible.
  for (TPupil& Pupil : Started) Check(ReadLine(Pupil.Output) == "ready", "a run did not get to its result");
  // Every run has its result on screen; now all three write at once.
  for (TPupil& Pupil : Started) {
    DWORD Written = 0;
    WriteFile(Pupil.Input, "go\n", 3, &Written, nullptr);
    CloseHandle(Pupil.Input);
  }
  for (TPupil& Pupil : Started) {
    Check(WaitForSingleObject(Pupil.Process.hProcess, 60000) == WAIT_OBJECT_0, "a pupil's run did not end");
    DWORD Code = 1;
    GetExitCodeProcess(Pupil.Process.hProcess, &Code);
    // ReadLine runs here even when the code is 0. It cannot block, because the pupil has ended and
    // its end of the pipe is closed.
    Check(Code == 0, "a record was not written: " + ReadLine(Pupil.Output));
  }

  const std::vector<std::wstring> Files = FilesOf(Folder);
  // Fewer files would mean that one record replaced another, more that something besides the
  // records was left.
  Check(Files.size() == Pupils.size(), "not three files in the folder: " + std::to_string(Files.size()));
  std::set<std::string> Names;
  std::set<std::string> Read;
  for (const std::wstring& File : Files) {
    const std::string Name = Utf8FromWide(File);
    Check(Name.size() > 4 && Name.compare(Name.size() - 4, 4, ".csv") == 0, "not a record: " + Name);
    Names.insert(Name.substr(0, Name.find('_', Name.find("08-05-09") + 9)));
    const auto Lines = drill::results::ParseCsv(Bytes(Folder + L"\\" + File));
    // One header row and one record of the same width. The size is tested before front and back
    // are used, and the equal widths let the columns be indexed below.
    Check(Lines && Lines->size() == 2 && Lines->front() == drill::results::RecordHeader(2) &&
              Lines->back().size() == Lines->front().size(),
          Name + " is not whole");
    Check(Lines->back()[drill::results::StateColumn] == "завершён", Name + " is not finished");
    Read.insert(Lines->back()[drill::results::PupilColumn]);
  }
  // Three files and three different names mean that each pupil is there exactly once, in any
  // order. The apostrophe before "=" keeps a spreadsheet from reading the name as a formula.
  Check(Read == std::set<std::string>{"'=Иванов; \"Петя\"", "Сидорова Анна", "Ёлкин Ёж"}, "the pupils read back");
  std::printf("three records at once into %s, each whole under a name of its own\n", Utf8FromWide(Folder).c_str());

  const drill::results::TClassTableAnswer Table =
      drill::results::MakeClassTable(Utf8FromWide(Folder), false, drill::TLanguage::Russian);
  Check(Table.ExitCode == 0, Table.Said);
  const auto Lines = drill::results::ParseCsv(Bytes(WideFromUtf8(Table.TablePath.c_str())));
  // Four rows: the header and one for each of the three runs.
  Check(Lines && Lines->size() == 4, "the class table does not hold the three runs");
  std::printf("%s", Table.Said.c_str());
  const auto ByPupil = drill::results::ParseCsv(Bytes(WideFromUtf8(Table.PupilTablePath.c_str())));
  Check(ByPupil && ByPupil->size() == 4 && ByPupil->at(0).at(0) == "Ученик", "the table by pupil is not whole");

  // A teacher types grades into the table and saves it: the next one goes beside it.
  const std::wstring TablePath = WideFromUtf8(Table.TablePath.c_str());
  const std::string Typed = Bytes(TablePath) + "Оценки;5;4;3\r\n";
  const HANDLE Saved = CreateFileW(TablePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD Wrote = 0;
  // The file is opened without sharing, so it has to be closed before MakeClassTable and Bytes
  // open it again.
  Check(Saved != INVALID_HANDLE_VALUE &&
            WriteFile(Saved, Typed.data(), static_cast<DWORD>(Typed.size()), &Wrote, nullptr) && CloseHandle(Saved),
        "cannot change the class table");
  const drill::results::TClassTableAnswer Again =
      drill::results::MakeClassTable(Utf8FromWide(Folder), false, drill::TLanguage::Russian);
  // The new table must take the name with -2, the message must say that the old one was changed,
  // and the old one must still hold the typed grades byte for byte.
  Check(Again.ExitCode == 0 && Again.TablePath == Utf8FromWide(Folder) + "\\итоги-класса-2.csv" &&
            Again.Said.find("Файл итоги-класса.csv изменён") != std::string::npos && Bytes(TablePath) == Typed,
        "the table the teacher changed was not kept: " + Again.Said);
  std::printf("%s", Again.Said.c_str());

  // The program itself, as a teacher types it at the command prompt: the table in columns on standard output.
  const std::wstring Drill = Program.substr(0, Program.find_last_of(L'\\') + 1) + L"pascal-drill.exe";
  SECURITY_ATTRIBUTES Inherited{sizeof Inherited, nullptr, TRUE};
  HANDLE FromDrill = nullptr, Write = nullptr;
  Check(CreatePipe(&FromDrill, &Write, &Inherited, 0) != FALSE, "no pipe");
  SetHandleInformation(FromDrill, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  Startup.dwFlags = STARTF_USESTDHANDLES;
  Startup.hStdOutput = Write;
  // Errors go into the same pipe, so a failed check on the output shows them too.
  Startup.hStdError = Write;
  PROCESS_INFORMATION Process{};
  std::wstring Line = Quoted(Drill) + L" --results " + Quoted(Folder) + L" --stdout";
  Check(CreateProcessW(Drill.c_str(), Line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &Startup, &Process) !=
            FALSE,
        "cannot start the program");
  // While this copy of the write end is open, the reading loop below would never see the end of
  // the output.
  CloseHandle(Write);
  // The output is drained before the wait: a child with more to print than the pipe holds would
  // block, and waiting first would run into the time-out.
  std::string Printed;
  char Buffer[4096];
  DWORD Got = 0;
  while (ReadFile(FromDrill, Buffer, sizeof Buffer, &Got, nullptr) && Got > 0) Printed.append(Buffer, Got);
  CloseHandle(FromDrill);
  Check(WaitForSingleObject(Process.hProcess, 30000) == WAIT_OBJECT_0, "pascal-drill --results did not end");
  DWORD Code = 1;
  GetExitCodeProcess(Process.hProcess, &Code);
  Check(Code == 0, "pascal-drill --results --stdout ended with " + std::to_string(Code));
  // The heading must be the very start of the output. The two spaces after each text show columns
  // padded with spaces rather than CSV separators.
  Check(Printed.rfind("Дата  ", 0) == 0 && Printed.find("Сидорова Анна  ") != std::string::npos &&
            Printed.find("'=Иванов; \"Петя\"  ") != std::string::npos,
        "pascal-drill --results --stdout printed:\n" + Printed);
  std::printf("pascal-drill.exe --results --stdout: the table in columns on its standard output\n");

  // RemoveDirectoryW takes only an empty folder, so the records and the class tables go first.
  for (const std::wstring& File : FilesOf(Folder)) DeleteFileW((Folder + L"\\" + File).c_str());
  RemoveDirectoryW(Folder.c_str());
  return 0;
}
