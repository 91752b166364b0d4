// SPDX-License-Identifier: MIT
// Reads the faults of a teacher's file as a teacher meets them on Windows: a file of many faults named on the
// command line, checked with --check and found beside the program, at 96, 144 and 192 dpi (Wine's LogPixels). Each
// time the window of faults must lie within the screen's work area with its button whole, name the file once above
// the faults, scroll to its last line, be read by a screen reader (the text named by the heading, read-only, focused,
// its lines as its value), give all its text to Ctrl+A and Ctrl+C, and close with Enter, Esc, the button or its close
// box, the program then ending with exit code 1.
//
// Usage (through send_x_keys.py, which presses the keys): read-the-faults [PROGRAM]; by default the pascal-drill.exe
// beside this program.

#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "accessible_reader.h"
#include "dpi_scale.h"
#include "drill_window.h"
#include "exercise_file.h"
#include "exercise_file_text.h"
#include "program_beside.h"
#include "report_on_screen.h"
#include "teacher_folder.h"
#include "win32_text.h"
#include "wine_log_pixels.h"
#include "x_keys.h"

namespace {

constexpr DWORD TimeoutMs = 30000;

std::string Number(long Value) { return std::to_string(Value); }

drill::TLanguage UserLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? drill::TLanguage::Russian
                                                                    : drill::TLanguage::English;
}

// More faults than are listed, each a line that wraps in the window: far more than it shows at once.
std::string ManyFaults() {
  std::string Wide;
  for (int N = 0; N < 60; ++N) Wide += "ш";
  std::string File = "Тема: Ветвления\n";
  for (int N = 1; N <= 9; ++N)
    File += "Задание\nУсловие: " + Wide + "\nУсловие: " + Wide + "\nУсловие: " + Wide + "\nПрограмма:\nprogram p;\n";
  return File;
}

struct TWay {
  const char* What;
  std::function<void(const TReportOnScreen&)> Close;
};

void WaitFor(const std::string& What, const std::function<bool()>& Condition) {
  const ULONGLONG Deadline = GetTickCount64() + TimeoutMs;
  while (!Condition()) {
    Check(GetTickCount64() < Deadline, "timed out waiting for " + What);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

struct TFound {
  DWORD ProcessId;
  TReportOnScreen Report;
  bool Form = false;
};

BOOL CALLBACK NoteWindow(HWND Window, LPARAM Data) {
  auto& Found = *reinterpret_cast<TFound*>(Data);
  DWORD Owner = 0;
  GetWindowThreadProcessId(Window, &Owner);
  if (Owner != Found.ProcessId || !IsWindowVisible(Window)) return TRUE;
  wchar_t Class[64] = {};
  GetClassNameW(Window, Class, 64);
  if (std::wstring(Class) == L"TForm1") Found.Form = true;
  if (const TReportOnScreen Report = ReportOf(Window)) Found.Report = Report;
  return TRUE;
}

std::string Bounds(const RECT& Box) {
  return "(" + Number(Box.left) + ", " + Number(Box.top) + ")-(" + Number(Box.right) + ", " + Number(Box.bottom) + ")";
}

bool Inside(const RECT& Inner, const RECT& Outer) {
  return Inner.left >= Outer.left && Inner.top >= Outer.top && Inner.right <= Outer.right &&
         Inner.bottom <= Outer.bottom;
}

RECT ScreenBounds(HWND Window) {
  RECT Box{};
  GetWindowRect(Window, &Box);
  return Box;
}

// Within the work area of its screen, whatever the screen's size; the heading, the text and the button one under
// the other inside it, the button as large as the resolution makes a message box's.
void CheckFit(const TReportOnScreen& Report, int Dpi) {
  MONITORINFO Monitor{};
  Monitor.cbSize = sizeof Monitor;
  GetMonitorInfoW(MonitorFromWindow(Report.Window, MONITOR_DEFAULTTONEAREST), &Monitor);
  const RECT Window = ScreenBounds(Report.Window);
  Check(Inside(Window, Monitor.rcWork),
        "the window " + Bounds(Window) + " is not within the work area " + Bounds(Monitor.rcWork));
  RECT Client{};
  GetClientRect(Report.Window, &Client);
  MapWindowPoints(Report.Window, nullptr, reinterpret_cast<POINT*>(&Client), 2);
  const RECT Heading = ScreenBounds(Report.Heading);
  const RECT Body = ScreenBounds(Report.Body);
  const RECT Button = ScreenBounds(Report.Button);
  for (const RECT& Part : {Heading, Body, Button})
    Check(Inside(Part, Client),
          "a control " + Bounds(Part) + " lies outside the window's client area " + Bounds(Client));
  Check(Heading.bottom <= Body.top && Body.bottom <= Button.top,
        "the heading " + Bounds(Heading) + ", the text " + Bounds(Body) + " and the button " + Bounds(Button) +
            " are not one under the other");
  const TDpiScale Scale(Dpi);
  Check(Button.right - Button.left == Scale(75) && Button.bottom - Button.top == Scale(23),
        "at " + Number(Dpi) + " dpi the button is " + Number(Button.right - Button.left) + " x " +
            Number(Button.bottom - Button.top) + " pixels");
  const int Lines = static_cast<int>(SendMessageW(Report.Body, EM_GETLINECOUNT, 0, 0));
  Check(Body.bottom - Body.top >= Scale(100), "the text is only " + Number(Body.bottom - Body.top) + " pixels high");
  std::printf("  window %s in the work area %s, %d lines\n", Bounds(Window).c_str(), Bounds(Monitor.rcWork).c_str(),
              Lines);
}

// What a reader reads of the text, which has the focus as the window opens: on Windows the system tells a reader of
// the focus with an event, which Wine does not raise.
void CheckReader(const TReportOnScreen& Report) {
  const TAccessibleReader Text(Report.Body);
  const std::wstring Heading = TDrillWindow::Text(Report.Heading);
  Check(Text.Name() == Heading, "the text is named " + Shown(Text.Name()) + ", not by its heading");
  Check(Text.Role() == ROLE_SYSTEM_TEXT, "the text has the role " + Number(Text.Role()));
  Check(Text.Value() == BodyText(Report), "the text's value is not the faults it shows");
  const long State = Text.State();
  Check((State & STATE_SYSTEM_READONLY) && (State & STATE_SYSTEM_FOCUSABLE) && (State & STATE_SYSTEM_FOCUSED),
        "the text is " + StateText(State) + ", not read-only, focusable and focused");
  Check(Text.Focus() == CHILDID_SELF, "the text does not say it has the focus");
}

// Ctrl+End shows the last line.
void CheckScroll(const TReportOnScreen& Report) {
  Check(SendMessageW(Report.Body, EM_GETFIRSTVISIBLELINE, 0, 0) == 0, "the text does not open at its first line");
  PressKeys("ctrl+End");
  const auto Length = static_cast<WPARAM>(SendMessageW(Report.Body, WM_GETTEXTLENGTH, 0, 0));
  RECT Client{};
  GetClientRect(Report.Body, &Client);
  WaitFor("the last line in view", [&] {
    const LRESULT At = SendMessageW(Report.Body, EM_POSFROMCHAR, Length - 1, 0);
    return At != -1 && SendMessageW(Report.Body, EM_GETFIRSTVISIBLELINE, 0, 0) > 0 &&
           static_cast<short>(HIWORD(At)) < Client.bottom;
  });
}

std::wstring Clipboard() {
  std::wstring Text;
  if (!OpenClipboard(nullptr)) return Text;
  if (const HANDLE Data = GetClipboardData(CF_UNICODETEXT))
    if (const auto* Units = static_cast<const wchar_t*>(GlobalLock(Data))) {
      Text = Units;
      GlobalUnlock(Data);
    }
  CloseClipboard();
  return Text;
}

void CheckCopy(const TReportOnScreen& Report) {
  Check(OpenClipboard(nullptr) && EmptyClipboard(), "cannot empty the clipboard");
  CloseClipboard();
  PressKeys("ctrl+a ctrl+c");
  const std::wstring Body = BodyText(Report);
  WaitFor("the faults on the clipboard", [&] { return Clipboard() == Body; });
}

void ReadAndClose(const std::wstring& Program, const std::wstring& Arguments, const TWay& Way,
                  const std::string& Expected, int Dpi) {
  std::printf("%s at %d dpi, closed with %s\n", Utf8FromWide(Arguments).c_str(), Dpi, Way.What);
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  std::wstring CommandLine = L"\"" + Program + L"\" " + Arguments;
  Check(CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup,
                       &Process) != FALSE,
        "cannot start the program");
  TFound Found{Process.dwProcessId, {}};
  try {
    WaitFor("the window of faults", [&] {
      EnumWindows(NoteWindow, reinterpret_cast<LPARAM>(&Found));
      return Found.Report || Found.Form || WaitForSingleObject(Process.hProcess, 0) == WAIT_OBJECT_0;
    });
    Check(!Found.Form, "the drill's window opened");
    Check(static_cast<bool>(Found.Report), "the program ended without showing its faults");
    const TReportOnScreen& Report = Found.Report;
    Check(TDrillWindow::Text(Report.Window) == L"pascal-drill", "the window's title is " +
                                                                    Shown(TDrillWindow::Text(Report.Window)));
    Check(ReportText(Report) == Expected, "the window says\n" + ReportText(Report) + "\ninstead of\n" + Expected);
    CheckReader(Report);
    CheckFit(Report, Dpi);
    CheckScroll(Report);
    CheckCopy(Report);
    Way.Close(Report);
    Check(WaitForSingleObject(Process.hProcess, TimeoutMs) == WAIT_OBJECT_0,
          "the program did not end once its window was closed");
    DWORD ExitCode = 0;
    GetExitCodeProcess(Process.hProcess, &ExitCode);
    Check(ExitCode == 1, "the program ended with exit code " + Number(static_cast<long>(ExitCode)));
  } catch (const TCheckFailure&) {
    TerminateProcess(Process.hProcess, 1);
    WaitForSingleObject(Process.hProcess, TimeoutMs);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    throw;
  }
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring Program = argc > 1 ? argv[1] : ProgramBesideThis();
  // A reader asks for the program's objects from an apartment of its own.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  try {
    // Lengths as they are on screen: an unaware process would be shown them scaled back to 96 dpi.
    Check(SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE) != nullptr,
          "cannot make the test aware of the screen's resolution");
    const TTeacherFolder Folder(Program, WideFromUtf8("Ошибки учителя"));
    const std::string File = ManyFaults();
    const std::wstring Named = Folder.WriteWindows1251(WideFromUtf8("урок 3.txt"), File);
    Folder.WriteWindows1251(L"exercises.txt", File);
    const std::vector<drill::TFileFault> Faults =
        drill::ReadExerciseFile(Windows1251Bytes(File), drill::TFileOrigin::Named).Faults;
    const drill::TLanguage Language = UserLanguage();
    const auto Expected = [&](const std::wstring& Path) {
      return drill::exercise_text::RefusalHeading(Language, Faults) + "\n\n" +
             drill::exercise_text::FaultReportUnderName(Language, Utf8FromWide(Path), Faults);
    };
    const TWay Enter{"Enter", [](const TReportOnScreen&) { PressKeys("Return"); }};
    const TWay Esc{"Esc", [](const TReportOnScreen&) { PressKeys("Escape"); }};
    const TWay Button{"the button, reached by Tab", [](const TReportOnScreen& Report) {
                        PressKeys("Tab");
                        WaitFor("the focus on the button", [&] {
                          GUITHREADINFO Thread{};
                          Thread.cbSize = sizeof Thread;
                          return GetGUIThreadInfo(GetWindowThreadProcessId(Report.Window, nullptr), &Thread) &&
                                 Thread.hwndFocus == Report.Button;
                        });
                        PressKeys("space");
                      }};
    const TWay CloseBox{"the close box", [](const TReportOnScreen& Report) {
                          PostMessageW(Report.Window, WM_SYSCOMMAND, SC_CLOSE, 0);
                        }};
    TWineLogPixels LogPixels;
    for (const int Dpi : {96, 144, 192}) {
      LogPixels.Set(Dpi);
      const std::wstring Quoted = L"\"" + Named + L"\"";
      ReadAndClose(Folder.Program(), Quoted, Dpi == 96 ? Enter : CloseBox, Expected(Named), Dpi);
      ReadAndClose(Folder.Program(), L"--check " + Quoted, Esc, Expected(Named), Dpi);
      ReadAndClose(Folder.Program(), L"", Button, Expected(Folder.Path() + L"\\exercises.txt"), Dpi);
    }
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    CoUninitialize();
    return 1;
  }
  CoUninitialize();
  std::printf("the faults are read, copied and closed at both resolutions\n");
  return 0;
}
