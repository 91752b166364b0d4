// SPDX-License-Identifier: MIT
// Starts the program on a teacher's file on a share that hangs at every read, as a teacher's shortcut, a file
// dropped onto the program, --check and --show name it: each time the window of faults must say within 5 seconds
// that the file does not answer, naming it by its full path, and the program must end with exit code 1 once the
// window is closed.
//
// Usage (through on_a_hanging_share.py, which makes the share): start-from-a-hanging-share FILE [PROGRAM]; by
// default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <string>

#include "drill_window.h"
#include "expect.h"
#include "no_answer_text.h"
#include "program_beside.h"
#include "report_on_screen.h"
#include "win32_text.h"

namespace {

constexpr ULONGLONG MostMs = 5000;

drill::TLanguage UserLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? drill::TLanguage::Russian
                                                                    : drill::TLanguage::English;
}

struct TFound {
  DWORD ProcessId;
  TReportOnScreen Report;
};

BOOL CALLBACK NoteReport(HWND Window, LPARAM Data) {
  auto& Found = *reinterpret_cast<TFound*>(Data);
  DWORD Owner = 0;
  GetWindowThreadProcessId(Window, &Owner);
  if (Owner == Found.ProcessId && IsWindowVisible(Window))
    if (const TReportOnScreen Report = ReportOf(Window)) Found.Report = Report;
  return TRUE;
}

void StartOn(const std::wstring& Program, const std::wstring& Arguments, const std::string& Expected) {
  const std::string What = "pascal-drill " + Utf8FromWide(Arguments);
  std::wstring CommandLine = L"\"" + Program + L"\" " + Arguments;
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  Check(CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup,
                       &Process) != FALSE,
        "cannot start the program");
  const ULONGLONG Started = GetTickCount64();
  TFound Found{Process.dwProcessId, {}};
  WaitUntil(What + "'s window of faults", [&] {
    EnumWindows(NoteReport, reinterpret_cast<LPARAM>(&Found));
    return static_cast<bool>(Found.Report);
  }, 2 * MostMs);
  const ULONGLONG Waited = GetTickCount64() - Started;
  Check(Waited <= MostMs, What + ": the window came after " + std::to_string(Waited) + " ms");
  const std::string Said = ReportText(Found.Report);
  Check(Said == Expected, What + " says\n" + Said + "\ninstead of\n" + Expected);
  PostMessageW(Found.Report.Window, WM_COMMAND, IDOK, 0);
  DWORD ExitCode = STILL_ACTIVE;
  if (WaitForSingleObject(Process.hProcess, 10000) == WAIT_OBJECT_0) GetExitCodeProcess(Process.hProcess, &ExitCode);
  if (ExitCode == STILL_ACTIVE) TerminateProcess(Process.hProcess, 1);
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  Check(ExitCode == 1, What + ": exit code " + std::to_string(ExitCode) + " once the window was closed");
  std::printf("%s: the window of faults after %llu ms, then exit code 1\n", What.c_str(), Waited);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc < 2) {
    std::printf("usage: start-from-a-hanging-share FILE [PROGRAM]\n");
    return 2;
  }
  const std::wstring File = argv[1];
  const std::wstring Program = argc > 2 ? argv[2] : ProgramBesideThis();
  return RunChecks(
      [&] {
        const drill::TLanguage Language = UserLanguage();
        const std::string Expected = drill::exercise_text::NoAnswerHeading(Language) + "\n\n" +
                                     drill::exercise_text::NoAnswerReportUnderName(Language, Utf8FromWide(File));
        for (const std::wstring& Arguments : {L"\"" + File + L"\"", L"--check \"" + File + L"\"",
                                              L"--show \"" + File + L"\""})
          StartOn(Program, Arguments, Expected);
      },
      "a file on a share that hangs: the window of faults within 5 s, then exit code 1, for the file named, "
      "--check and --show");
}
