// SPDX-License-Identifier: MIT
// Starts the Windows program with each kind of command line and checks its answer: the message box it shows, that
// no window of the drill opens, and the exit code once the box is closed.
//
// Usage: check-command-line ru|en [PROGRAM]; the language is the one the user's settings give the program, by
// default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "command_line_text.h"
#include "exercise_file.h"
#include "exercise_file_text.h"
#include "program_beside.h"
#include "teacher_folder.h"
#include "win32_text.h"

namespace text = drill::command_line;

namespace {

struct TCase {
  std::wstring Arguments;
  std::string Message;
  DWORD ExitCode;
  std::wstring Program = {};  // the one under test unless given
};

struct TProcessWindows {
  DWORD ProcessId;
  HWND Box = nullptr;
  bool Form = false;
};

BOOL CALLBACK NoteWindow(HWND Window, LPARAM Data) {
  auto& Found = *reinterpret_cast<TProcessWindows*>(Data);
  DWORD Owner = 0;
  GetWindowThreadProcessId(Window, &Owner);
  if (Owner != Found.ProcessId || !IsWindowVisible(Window)) return TRUE;
  wchar_t Class[64] = {};
  GetClassNameW(Window, Class, 64);
  if (std::wstring(Class) == L"#32770") Found.Box = Window;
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
  TProcessWindows Found{Process.dwProcessId};
  for (int Poll = 0; Poll < 600 && !Found.Box && !Found.Form; ++Poll) {
    if (WaitForSingleObject(Process.hProcess, 50) == WAIT_OBJECT_0) break;
    EnumWindows(NoteWindow, reinterpret_cast<LPARAM>(&Found));
  }
  bool Passed = true;
  if (Found.Form) {
    std::printf("FAILED: %s opened the drill's window\n", What.c_str());
    Passed = false;
  } else if (!Found.Box) {
    std::printf("FAILED: %s showed no message box\n", What.c_str());
    Passed = false;
  } else if (const std::string Shown = BoxText(Found.Box); Shown != Case.Message) {
    std::printf("FAILED: %s says\n%s\ninstead of\n%s\n", What.c_str(), Shown.c_str(), Case.Message.c_str());
    Passed = false;
  }
  if (Found.Box) PostMessageW(Found.Box, WM_COMMAND, IDOK, 0);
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
  if (Passed) std::printf("%s: answered in a message box, exit code %lu\n", What.c_str(), ExitCode);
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
  const auto Faults = [&](const std::string& Bytes, const std::string& Name) {
    return drill::exercise_text::FaultReport(Language, Name,
                                             drill::ReadExerciseFile(Bytes, drill::TFileOrigin::Named).Faults);
  };
  const auto Refusal = [&](const std::vector<drill::TFileFault>& Faults) {
    return drill::exercise_text::RefusalHeading(Language, Faults) + "\n\n" +
           drill::exercise_text::FaultReport(Language, "урок 1.txt", Faults);
  };
  const std::string FaultyRefusal =
      drill::exercise_text::RefusalHeading(
          Language, drill::ReadExerciseFile(Utf16Bytes(Faulty), drill::TFileOrigin::Named).Faults) +
      "\n\n";
  const std::string GoodSummary = drill::exercise_text::CheckedSummary(
      Language, GoodPath, *drill::ReadExerciseFile(Windows1251Bytes(Good), drill::TFileOrigin::Named).Set);
  const auto Quoted = [](const std::string& Path) { return L"\"" + WideFromUtf8(Path.c_str()) + L"\""; };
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
      {L"\"урок 1.txt\"", Refusal({{drill::TFault::NotFound}}), 1},
      {L"--check " + Quoted(GoodPath), GoodSummary, 0},
      {L"--check=" + Quoted(FaultyPath), Faults(Utf16Bytes(Faulty), FaultyPath), 1},
      // Several files, each reported in turn.
      {L"--check " + Quoted(GoodPath) + L" " + Quoted(FaultyPath), GoodSummary + Faults(Utf16Bytes(Faulty), FaultyPath),
       1},
      {Quoted(FaultyPath), FaultyRefusal + Faults(Utf16Bytes(Faulty), FaultyPath), 1},
      {L"--check " + Quoted(Utf8FromWide(Folder.Path())),
       drill::exercise_text::FaultReport(Language, Utf8FromWide(Folder.Path()), {{drill::TFault::IsFolder}}), 1},
      // The faulty set beside the program keeps its window from opening.
      {L"", FaultyRefusal + Faults(Utf16Bytes(Faulty), Beside), 1, Folder.Program()},
  };
  bool Passed = true;
  for (const TCase& Case : Cases) Passed = Run(Program, Case) && Passed;
  if (!Passed) return 1;
  std::printf("every command line is answered in a message box\n");
  return 0;
}
