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
#include "program_beside.h"
#include "win32_text.h"

namespace text = drill::command_line;

namespace {

struct TCase {
  std::wstring Arguments;
  std::string Message;
  DWORD ExitCode;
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

bool Run(const std::wstring& Program, const TCase& Case) {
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
  const std::string Usage = text::UsageText(Language);
  const std::string Version = text::VersionText();
  const std::string Hint = "\n" + text::UsageHintText(Language);
  // The texts a Russian and an English user read, written out, so that a wrong language shows.
  const std::string FirstLine = Language == text::TLanguage::Russian ? "Использование: pascal-drill [параметр]\n"
                                                                    : "Usage: pascal-drill [option]\n";
  if (Usage.rfind(FirstLine, 0) != 0 || Version != "pascal-drill " PROJECT_VERSION_TEXT) {
    std::printf("FAILED: the shared texts are not the %s ones\n",
                Language == text::TLanguage::Russian ? "Russian" : "English");
    return 1;
  }
  const std::vector<TCase> Cases = {
      {L"--help", Usage, 0},
      {L"-h", Usage, 0},
      {L"--version", Version, 0},
      {L"-v", Version, 0},
      {L"-v --help", Usage, 0},
      {L"--bogus", text::UnknownOptionText(Language, "--bogus") + Hint, 2},
      {L"--help --bogus", text::UnknownOptionText(Language, "--bogus") + Hint, 2},
      {L"--level=3", text::UnknownOptionText(Language, "--level") + Hint, 2},
      {L"/?", text::UnexpectedArgumentText(Language, "/?") + Hint, 2},
      {L"\"урок 1.pas\"", text::UnexpectedArgumentText(Language, "урок 1.pas") + Hint, 2},
  };
  bool Passed = true;
  for (const TCase& Case : Cases) Passed = Run(Program, Case) && Passed;
  if (!Passed) return 1;
  std::printf("every command line is answered in a message box\n");
  return 0;
}
