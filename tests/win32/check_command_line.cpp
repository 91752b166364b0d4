// SPDX-License-Identifier: MIT
// Starts the Windows program with each kind of command line and checks its answer: the message box it shows, or
// the window of a file's faults, that no window of the drill opens, and the exit code once the answer is closed.
//
// Usage: check-command-line ru|en [PROGRAM]; the language is the one the user's settings give the program, by
// default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "class_table.h"
#include "command_line_text.h"
#include "exercise_file.h"
#include "exercise_file_text.h"
#include "exercise_preview.h"
#include "own_tables.h"
#include "program_beside.h"
#include "record_folder.h"
#include "results_text.h"
#include "report_on_screen.h"
#include "teacher_folder.h"
#include "win32_text.h"

namespace text = drill::command_line;

namespace {

struct TCase {
  std::wstring Arguments;
  std::string Message;
  DWORD ExitCode;
  std::wstring Program = {};  // the one under test unless given
  // The faults of a file come in a window of their own, where Message is its heading, an empty line and its body.
  bool InReport = false;
};

struct TProcessWindows {
  DWORD ProcessId;
  HWND Box = nullptr;
  TReportOnScreen Report;
  bool Form = false;
};

BOOL CALLBACK NoteWindow(HWND Window, LPARAM Data) {
  auto& Found = *reinterpret_cast<TProcessWindows*>(Data);
  DWORD Owner = 0;
  GetWindowThreadProcessId(Window, &Owner);
  if (Owner != Found.ProcessId || !IsWindowVisible(Window)) return TRUE;
  wchar_t Class[64] = {};
  GetClassNameW(Window, Class, 64);
  if (std::wstring(Class) == L"#32770") {
    if (const TReportOnScreen Report = ReportOf(Window))
      Found.Report = Report;
    else
      Found.Box = Window;
  }
  if (std::wstring(Class) == L"TForm1") Found.Form = true;
  return TRUE;
}

// The message box's text as Windows shows it; its static control has the id 0xFFFF.
std::string BoxText(HWND Box) {
  wchar_t Text[4096] = {};
  GetDlgItemTextW(Box, 0xFFFF, Text, 4096);
  return Utf8FromWide(Text);
}

bool Run(const std::wstring& TestedProgram, const TCase& Case) {
  const std::wstring& Program = Case.Program.empty() ? TestedProgram : Case.Program;
  std::wstring CommandLine = L"\"" + Program + L"\" " + Case.Arguments;
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  if (!CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup,
                      &Process)) {
    std::printf("FAILED: cannot start the program\n");
    return false;
  }
  const std::string What = "pascal-drill " + Utf8FromWide(Case.Arguments);
  TProcessWindows Found{Process.dwProcessId, nullptr, {}};
  for (int Poll = 0; Poll < 600 && !Found.Box && !Found.Report && !Found.Form; ++Poll) {
    if (WaitForSingleObject(Process.hProcess, 50) == WAIT_OBJECT_0) break;
    EnumWindows(NoteWindow, reinterpret_cast<LPARAM>(&Found));
  }
  bool Passed = true;
  if (Found.Form) {
    std::printf("FAILED: %s opened the drill's window\n", What.c_str());
    Passed = false;
  } else if (!Found.Box && !Found.Report) {
    std::printf("FAILED: %s showed no answer\n", What.c_str());
    Passed = false;
  } else if (static_cast<bool>(Found.Report) != Case.InReport) {
    std::printf("FAILED: %s answered in %s\n", What.c_str(),
                Found.Report ? "the window of faults, not a message box" : "a message box, not the window of faults");
    Passed = false;
  } else if (const std::string Shown = Found.Report ? ReportText(Found.Report) : BoxText(Found.Box);
             Shown != Case.Message) {
    std::printf("FAILED: %s says\n%s\ninstead of\n%s\n", What.c_str(), Shown.c_str(), Case.Message.c_str());
    Passed = false;
  }
  if (const HWND Answer = Found.Report ? Found.Report.Window : Found.Box) PostMessageW(Answer, WM_COMMAND, IDOK, 0);
  DWORD ExitCode = STILL_ACTIVE;
  if (WaitForSingleObject(Process.hProcess, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(Process.hProcess, &ExitCode);
  if (ExitCode == STILL_ACTIVE) {
    std::printf("FAILED: %s did not end after its answer\n", What.c_str());
    TerminateProcess(Process.hProcess, 1);
    Passed = false;
  } else if (ExitCode != Case.ExitCode) {
    std::printf("FAILED: %s ended with exit code %lu instead of %lu\n", What.c_str(), ExitCode, Case.ExitCode);
    Passed = false;
  }
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  if (Passed)
    std::printf("%s: answered in %s, exit code %lu\n", What.c_str(),
                Case.InReport ? "the window of faults" : "a message box", ExitCode);
  return Passed;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc < 2) {
    std::printf("usage: check-command-line ru|en [PROGRAM]\n");
    return 2;
  }
  const auto Language = std::wstring(argv[1]) == L"ru" ? text::TLanguage::Russian : text::TLanguage::English;
  const std::wstring Program = argc > 2 ? argv[2] : ProgramBesideThis();
  const std::string Usage = text::UsageText(Language) + text::WindowsDefaultFileText(Language);
  const std::string Version = text::VersionText();
  const std::string Hint = "\n" + text::UsageHintText(Language);
  // The texts a Russian and an English user read, written out, so that a wrong language shows.
  const std::string FirstLine = Language == text::TLanguage::Russian ? "Использование: pascal-drill [параметр] [ФАЙЛ]\n"
                                                                    : "Usage: pascal-drill [option] [FILE]\n";
  if (Usage.rfind(FirstLine, 0) != 0 || Version != "pascal-drill " PROJECT_VERSION_TEXT) {
    std::printf("FAILED: the shared texts are not the %s ones\n",
                Language == text::TLanguage::Russian ? "Russian" : "English");
    return 1;
  }
  // A teacher's folder, with Cyrillic letters and spaces, holding a good set, a faulty one, and a copy of the
  // program with a faulty set beside it.
  const TTeacherFolder Folder(Program, WideFromUtf8("Файлы учителя"));
  const std::string Good = "Тема: Паскаль: ветвления\nЗаданий в сеансе: 1\nЗадание\nУсловие: Найдите x.\n"
                           "Программа:\nprogram p;\nBEGIN\nEND.\n";
  const std::string Faulty = "Задание\nУсловие: Найдите x.\nПрограмма:\nprogram p;\n\tx:=1;\n";
  const std::string GoodPath = Utf8FromWide(Folder.WriteWindows1251(WideFromUtf8("хороший файл.txt"), Good));
  const std::string FaultyPath = Utf8FromWide(Folder.WriteUtf16(WideFromUtf8("файл с ошибкой.txt"), Faulty));
  const std::string Beside = Utf8FromWide(Folder.WriteUtf16(L"exercises.txt", Faulty));
  const auto Report = [&](const std::string& Name, const std::vector<drill::TFileFault>& Faults) {
    return drill::exercise_text::RefusalHeading(Language, Faults) + "\n\n" +
           drill::exercise_text::FaultReportUnderName(Language, Name, Faults);
  };
  const auto Faults = [&](const std::string& Bytes, const std::string& Name) {
    return Report(Name, drill::ReadExerciseFile(Bytes, drill::TFileOrigin::Named).Faults);
  };
  const std::vector<drill::TFileFault> FaultyFaults =
      drill::ReadExerciseFile(Utf16Bytes(Faulty), drill::TFileOrigin::Named).Faults;
  const std::string GoodSummary = drill::exercise_text::CheckedSummary(
      Language, GoodPath, *drill::ReadExerciseFile(Windows1251Bytes(Good), drill::TFileOrigin::Named).Set);
  const auto Quoted = [](const std::string& Path) { return L"\"" + WideFromUtf8(Path.c_str()) + L"\""; };
  // A results folder without records yet, as a teacher drops it onto the program, and one that is not there.
  const std::wstring Results = Folder.Path() + WideFromUtf8("\\итоги 7 Б");
  CreateDirectoryW(Results.c_str(), nullptr);
  const std::string ResultsPath = Utf8FromWide(Results);
  const std::string Table = ResultsPath + "\\" + drill::results::ClassTableName;
  const std::string ByPupil = ResultsPath + "\\итоги-учеников.csv";
  const std::string Missing = Utf8FromWide(Folder.Path()) + "\\нет такой";
  const std::vector<TCase> Cases = {
      {L"--help", Usage, 0},
      {L"-h", Usage, 0},
      {L"--version", Version, 0},
      {L"-v", Version, 0},
      {L"-v --help", Usage, 0},
      {L"--bogus", text::UnknownOptionText(Language, "--bogus") + Hint, 2},
      {L"--help --bogus", text::UnknownOptionText(Language, "--bogus") + Hint, 2},
      {L"--level=3", text::UnknownOptionText(Language, "--level") + Hint, 2},
      {L"--help=x", text::NoValueText(Language, "--help") + Hint, 2},
      {L"-v=1", text::NoValueText(Language, "-v") + Hint, 2},
      {L"--check", text::CheckNeedsFileText(Language, "--check") + Hint, 2},
      {L"a.txt b.txt", text::UnexpectedArgumentText(Language, "b.txt") + Hint, 2},
      // A file, as one dropped onto the program in Explorer arrives, must exist.
      {L"\"урок 1.txt\"", Report("урок 1.txt", {{drill::TFault::NotFound}}), 1, {}, true},
      {L"--check " + Quoted(GoodPath), GoodSummary, 0},
      {L"--check=" + Quoted(FaultyPath), Faults(Utf16Bytes(Faulty), FaultyPath), 1, {}, true},
      // Several files, each reported in turn, under the heading of the first with faults.
      {L"--check " + Quoted(GoodPath) + L" " + Quoted(FaultyPath),
       drill::exercise_text::RefusalHeading(Language, FaultyFaults) + "\n\n" + GoodSummary +
           drill::exercise_text::FaultReportUnderName(Language, FaultyPath, FaultyFaults),
       1, {}, true},
      {Quoted(FaultyPath), Faults(Utf16Bytes(Faulty), FaultyPath), 1, {}, true},
      // Every exercise as the drill shows it, in the window of its own.
      {L"--show " + Quoted(GoodPath),
       drill::exercise_text::PreviewHeading(Language) + "\n\n" +
           drill::exercise_text::CheckReport(Language, GoodPath,
                                             drill::ReadExerciseFile(Windows1251Bytes(Good), drill::TFileOrigin::Named),
                                             true),
       0, {}, true},
      {L"--check " + Quoted(Utf8FromWide(Folder.Path())),
       Report(Utf8FromWide(Folder.Path()), {{drill::TFault::IsFolder}}), 1, {}, true},
      {L"--results", text::ResultsNeedsFolderText(Language, "--results") + Hint, 2},
      {Quoted(ResultsPath),
       drill::results::ClassTableSummary({}, Table, Language) +
           (Language == drill::TLanguage::Russian ? "По ученикам: " : "By pupil: ") + ByPupil + ".\n",
       0},
      {L"--results " + Quoted(Missing),
       drill::results::ClassTableFailure({drill::results::TFolderFault::NoFolder}, Missing, Language) + "\n", 1},
      // The faulty set beside the program keeps its window from opening.
      {L"", Faults(Utf16Bytes(Faulty), Beside), 1, Folder.Program(), true},
  };
  bool Passed = true;
  for (const TCase& Case : Cases) Passed = Run(Program, Case) && Passed;
  for (const std::string& Made : {Table, ByPupil}) {
    if (GetFileAttributesW(WideFromUtf8(Made.c_str()).c_str()) == INVALID_FILE_ATTRIBUTES) {
      std::printf("FAILED: the folder dropped onto the program has no %s\n", Made.c_str());
      Passed = false;
    }
    DeleteFileW(WideFromUtf8(Made.c_str()).c_str());
  }
  DeleteFileW(WideFromUtf8((ResultsPath + "\\" + drill::results::FingerprintsName).c_str()).c_str());
  RemoveDirectoryW(Results.c_str());
  if (!Passed) return 1;
  std::printf("every command line is answered\n");
  return 0;
}
