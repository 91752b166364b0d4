// SPDX-License-Identifier: MIT
#include "drill_window.h"

#include <cstdio>
#include <vector>

#include "automation.h"
#include "form_layout.h"
#include "win32_text.h"

namespace {

// Starts a program, finds its form by process and caption, and reads and drives that form through
// window messages. TDrillProcess owns the process handles: its constructor launches and searches,
// Close posts the request and leaves the waiting to ExitCode, and the destructor ends a program
// that still runs. TDrillWindow looks up the controls once, when it is built from the form's
// handle and thread, and its other methods work on those handles. Conditions that must hold go
// through Check, which throws.
constexpr DWORD StartTimeoutMs = 60000;
constexpr DWORD CloseTimeoutMs = 10000;
constexpr int LongestCellText = 16;

struct TFormSearch {
  DWORD ProcessId;
  std::wstring Caption;
  HWND Found = nullptr;
};

// The process id is compared first, so text is read only from the program's own windows. FALSE
// ends the enumeration at the first match; without one, Found stays null.
BOOL CALLBACK FindForm(HWND Window, LPARAM Search) {
  auto& Wanted = *reinterpret_cast<TFormSearch*>(Search);
  DWORD ProcessId = 0;
  GetWindowThreadProcessId(Window, &ProcessId);
  if (ProcessId != Wanted.ProcessId || TDrillWindow::Text(Window) != Wanted.Caption) return TRUE;
  Wanted.Found = Window;
  return FALSE;
}

BOOL CALLBACK CollectChild(HWND Child, LPARAM List) {
  reinterpret_cast<std::vector<HWND>*>(List)->push_back(Child);
  return TRUE;
}

}  // namespace

void Check(bool Condition, const std::string& Message) {
  if (!Condition) throw TCheckFailure(Message);
}

std::string Shown(const std::wstring& Text) {
  constexpr std::size_t MostCodes = 40;
  std::string Codes;
  // Only the first 40 UTF-16 units get a code, though the whole text is quoted; L"aЖ" gives "aЖ"
  // (U+0416).
  for (wchar_t C : Text.substr(0, MostCodes)) {
    if (C < 0x80) continue;
    char Code[16];
    std::snprintf(Code, sizeof Code, " U+%04X", static_cast<unsigned>(C));
    Codes += Code;
  }
  return "\"" + Utf8FromWide(Text) + "\"" + (Codes.empty() ? "" : " (" + Codes.substr(1) + ")");
}

std::string Shown(TCell Cell) { return "(" + std::to_string(Cell.Col) + ", " + std::to_string(Cell.Row) + ")"; }

TDrillProcess::TDrillProcess(const std::wstring& Program, const std::wstring& Arguments,
                             const std::wstring& Caption) {
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  // The quotes keep a path with spaces together as one argument. CreateProcessW may write into
  // this buffer, so it has to be a modifiable string.
  std::wstring CommandLine = L"\"" + Program + L"\"" + (Arguments.empty() ? L"" : L" " + Arguments);
  Check(CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup,
                       &Process) != FALSE,
        "cannot start " + Utf8FromWide(Program) + ": error " + std::to_string(GetLastError()));
  // The program waits for input only once its window is up.
  Check(WaitForInputIdle(Process.hProcess, StartTimeoutMs) == 0,
        "the program did not come to wait for input within " + std::to_string(StartTimeoutMs / 1000) + " s");
  TFormSearch Search{Process.dwProcessId, Caption.empty() ? WideFromUtf8(drill::layout::FormCaption) : Caption};
  EnumWindows(FindForm, reinterpret_cast<LPARAM>(&Search));
  Check(Search.Found != nullptr, "no window of the program has the caption " + Shown(Search.Caption));
  FormWindow = Search.Found;
  // Focus needs this thread id to ask for the focus of a thread in another process.
  FormThread = GetWindowThreadProcessId(FormWindow, nullptr);
}

TDrillProcess::~TDrillProcess() {
  // Ended before its folder is cleared: the file of a running program cannot be removed.
  if (WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(Process.hProcess, 1);
    // TerminateProcess only begins the ending, so the process is waited for before its handles are
    // closed.
    WaitForSingleObject(Process.hProcess, CloseTimeoutMs);
  }
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
}

void TDrillProcess::Close() {
  // Posted rather than sent, so that a program that hangs is met by ExitCode's time-out and does
  // not block this call.
  PostMessageW(FormWindow, WM_CLOSE, 0, 0);
  const DWORD Code = ExitCode();
  Check(Code == 0, "the program ended with exit code " + std::to_string(Code));
}

DWORD TDrillProcess::ExitCode() {
  Check(WaitForSingleObject(Process.hProcess, CloseTimeoutMs) == WAIT_OBJECT_0,
        "the program did not end within " + std::to_string(CloseTimeoutMs / 1000) + " s of closing its window");
  // Read only after the wait has succeeded, so the code is a final one and not that of a running
  // process.
  DWORD Code = 0;
  GetExitCodeProcess(Process.hProcess, &Code);
  return Code;
}

TDrillWindow::TDrillWindow(HWND Form, DWORD Thread) : Form(Form), Thread(Thread) {
  std::vector<HWND> Children;
  EnumChildWindows(Form, CollectChild, reinterpret_cast<LPARAM>(&Children));
  for (HWND Child : Children) {
    wchar_t Class[64] = {};
    GetClassNameW(Child, Class, 64);
    const std::wstring ClassName = Class;
    // Window class names ignore case, so "STATIC" counts as "Static". A control with the right id
    // but the wrong class leaves its handle null, which the checks below report.
    const bool Static = CompareStringOrdinal(Class, -1, L"Static", -1, TRUE) == CSTR_EQUAL;
    switch (GetDlgCtrlID(Child)) {
      case automation::Label1Id: if (Static) Label1 = Child; break;
      case automation::Label2Id: if (Static) Label2 = Child; break;
      case automation::Label3Id: if (Static) Label3 = Child; break;
      case automation::Label4Id: if (Static) Label4 = Child; break;
      case automation::Label5Id: if (Static) Label5 = Child; break;
      case automation::NotSavedId: if (Static) NotSaved = Child; break;
      case automation::StringGrid1Id: if (ClassName == automation::GridClass) Grid = Child; break;
      case automation::Memo1Id:
        if (CompareStringOrdinal(Class, -1, L"Edit", -1, TRUE) == CSTR_EQUAL) Memo = Child;
        break;
    }
  }
  Check(Label1 && Label2 && Label3 && Label4 && Label5 && NotSaved,
        "the five labels and the line of a record not saved are not all static controls of the window");
  Check(Grid != nullptr, "the window has no grid of the class TStringGrid");
  Check(Memo != nullptr, "the window has no edit control for the help text");
}

std::wstring TDrillWindow::Text(HWND Window) {
  // One unit more than the length makes room for the terminating null; the resize then cuts the
  // text to the number of characters copied.
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return Text;
}

std::wstring TDrillWindow::ControlText(HWND Control) {
  std::wstring Text(static_cast<std::size_t>(SendMessageW(Control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(
      SendMessageW(Control, WM_GETTEXT, Text.size(), reinterpret_cast<LPARAM>(Text.data()))));
  return Text;
}

RECT TDrillWindow::Bounds(HWND Control) const {
  RECT Box{};
  GetWindowRect(Control, &Box);
  // The rectangle is mapped as two points from screen to client coordinates. With the client area
  // at (100, 200), a box from (110, 220) to (160, 240) becomes (10, 20) to (60, 40) and is
  // returned as {10, 20, 50, 20}: right and bottom carry width and height.
  MapWindowPoints(HWND_DESKTOP, Form, reinterpret_cast<POINT*>(&Box), 2);
  return {Box.left, Box.top, Box.right - Box.left, Box.bottom - Box.top};
}

HWND TDrillWindow::Focus() const {
  // GetFocus would tell only of the calling thread's windows, so the other thread is asked by its
  // id. A failed query gives null, the same as no focus.
  GUITHREADINFO Info{};
  Info.cbSize = sizeof Info;
  return GetGUIThreadInfo(Thread, &Info) ? Info.hwndFocus : nullptr;
}

std::wstring TDrillWindow::Cell(int ACol, int ARow) const {
  std::wstring Text;
  for (int Index = 0; Index < LongestCellText; ++Index) {
    // Each message returns one UTF-16 unit as its result, so no buffer has to be shared between
    // the processes. A negative result ends the text, and so does the limit of 16 units.
    const LRESULT Unit = SendMessageW(Grid, automation::GridGetCellChar, MAKEWPARAM(ACol, ARow), Index);
    if (Unit < 0) break;
    Text.push_back(static_cast<wchar_t>(Unit));
  }
  return Text;
}

namespace {
// The column is in the low word and the row in the high one: 0x00020005 is column 5, row 2.
TCell Unpack(LRESULT Packed) { return {LOWORD(Packed), HIWORD(Packed)}; }
}  // namespace

TCell TDrillWindow::Current() const { return Unpack(SendMessageW(Grid, automation::GridGetCurrentCell, 0, 0)); }

TCell TDrillWindow::TopLeft() const { return Unpack(SendMessageW(Grid, automation::GridGetTopLeft, 0, 0)); }

TCell TDrillWindow::Select(TCell Cell) const {
  return Unpack(SendMessageW(Grid, automation::GridSelectCell, static_cast<WPARAM>(Cell.Col), Cell.Row));
}

void TDrillWindow::Click(TCell Cell) const {
  const TCell First = TopLeft();
  // Client coordinates count from the first cell in view: with column 3 leftmost, column 5 is
  // clicked two and a half column widths from the left edge.
  const LPARAM At = MAKELPARAM((Cell.Col - First.Col) * drill::layout::GridColWidth + drill::layout::GridColWidth / 2,
                               (Cell.Row - First.Row) * drill::layout::GridRowHeight + drill::layout::GridRowHeight / 2);
  SendMessageW(Grid, WM_LBUTTONDOWN, MK_LBUTTON, At);
  SendMessageW(Grid, WM_LBUTTONUP, 0, At);
}

void TDrillWindow::Key(WPARAM VirtualKey) const {
  SendMessageW(Grid, WM_KEYDOWN, VirtualKey, 1);
  // Bits 30 and 31 mark a key that was down and is now released; the low word is a repeat count of
  // 1.
  SendMessageW(Grid, WM_KEYUP, VirtualKey, static_cast<LPARAM>(0xC0000001u));
}

void TDrillWindow::Wheel(int Delta) const {
  RECT Box{};
  GetWindowRect(Grid, &Box);
  // The delta goes into the high word as a signed 16-bit value, so -120 is sent as 0xFF88. Unlike
  // a click, the wheel message takes screen coordinates, hence the window rectangle.
  SendMessageW(Grid, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(Delta))),
               MAKELPARAM(Box.left + 10, Box.top + 10));
}

void TDrillWindow::Type(wchar_t Character) const { SendMessageW(Grid, WM_CHAR, Character, 1); }

void TDrillWindow::PressEscape() const {
  // The scan code belongs in bits 16 to 23 of the message's lParam, beside the repeat count in the
  // low word.
  const LPARAM ScanCode = static_cast<LPARAM>(MapVirtualKeyW(VK_ESCAPE, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(Grid, WM_KEYDOWN, VK_ESCAPE, ScanCode | 1);
  PostMessageW(Grid, WM_KEYUP, VK_ESCAPE, ScanCode | static_cast<LPARAM>(0xC0000001u));
}

void TDrillWindow::ChooseHelp() const { SendMessageW(Form, WM_COMMAND, MAKEWPARAM(automation::N1Id, 0), 0); }

void WaitUntil(const std::string& What, const std::function<bool()>& Condition, DWORD TimeoutMs) {
  const ULONGLONG Deadline = GetTickCount64() + TimeoutMs;
  // The condition is tested before the clock, so one that already holds returns at once, even with
  // a time-out of 0.
  while (!Condition()) {
    Check(GetTickCount64() < Deadline, "timed out after " + std::to_string(TimeoutMs) + " ms waiting for " + What);
    Sleep(10);
  }
}

// The :: below selects the free function; without it the call would find this method again and
// recurse without end.
void TDrillWindow::WaitUntil(const std::string& What, const std::function<bool()>& Condition, DWORD TimeoutMs) const {
  ::WaitUntil(What, Condition, TimeoutMs);
  // A sent message is handled between two events of the program, so after the one under way.
  SendMessageW(Form, WM_NULL, 0, 0);
}
