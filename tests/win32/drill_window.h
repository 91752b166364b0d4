// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>

// The drill's program as the automation test sees it: a process of its own with one window, read and driven
// through window messages from outside, as an accessibility or automation tool would.

struct TCheckFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws TCheckFailure with the message when the condition does not hold.
void Check(bool Condition, const std::string& Message);
// Quoted for a message, with the code of every character outside ASCII, so that look-alike letters show.
std::string Shown(const std::wstring& Text);

// Waits until the condition holds, as it must within the time-out: what another process does is seen only as it
// happens. Fails after the time-out.
void WaitUntil(const std::string& What, const std::function<bool()>& Condition, DWORD TimeoutMs = 5000);

struct TCell {
  int Col, Row;
  bool operator==(const TCell& Other) const { return Col == Other.Col && Row == Other.Row; }
};
std::string Shown(TCell Cell);

// Starts the program and waits for its window; at the end the program is closed and must end by itself.
class TDrillProcess {
 public:
  // Arguments as they follow the program's name on its command line; the window is found by its caption, the
  // built-in exercises' unless a teacher's set names another topic.
  explicit TDrillProcess(const std::wstring& Program, const std::wstring& Arguments = {},
                         const std::wstring& Caption = {});
  TDrillProcess(const TDrillProcess&) = delete;
  TDrillProcess& operator=(const TDrillProcess&) = delete;
  ~TDrillProcess();

  HWND Form() const { return FormWindow; }
  DWORD ThreadId() const { return FormThread; }
  DWORD ProcessId() const { return Process.dwProcessId; }
  // The program's window is another from now on, as the drill's is after the dialog that asks the pupil's name.
  void Follow(HWND Window) { FormWindow = Window; }
  // Closes the window as its close box does; the program must then end with exit code 0.
  void Close();
  // Waits for the program to end by itself, as it must within the time it has to close; its exit code.
  DWORD ExitCode();

 private:
  PROCESS_INFORMATION Process{};
  HWND FormWindow = nullptr;
  DWORD FormThread = 0;
};

class TDrillWindow {
 public:
  TDrillWindow(HWND Form, DWORD Thread);

  HWND Form;
  HWND Label1 = nullptr, Label2 = nullptr, Label3 = nullptr, Label4 = nullptr, Label5 = nullptr;
  HWND Grid = nullptr;
  HWND Memo = nullptr;
  // The result screen's line of a record not saved.
  HWND NotSaved = nullptr;
  DWORD Thread;

  // The window text as the system keeps it, which is what a static control shows.
  static std::wstring Text(HWND Window);
  // The text a control holds itself, as an edit control does, asked for with WM_GETTEXT.
  static std::wstring ControlText(HWND Control);
  static bool Visible(HWND Window) { return IsWindowVisible(Window) != FALSE; }
  // Left, top, width and height in the form's client area.
  RECT Bounds(HWND Control) const;
  bool VerdictShown() const { return Visible(Label5) && !Text(Label5).empty(); }
  HWND Focus() const;

  std::wstring Cell(int ACol, int ARow) const;
  TCell Current() const;
  TCell TopLeft() const;
  TCell Select(TCell Cell) const;
  // A left click in the middle of the cell, which must be in view.
  void Click(TCell Cell) const;
  void Key(WPARAM VirtualKey) const;
  // Turns the wheel over the grid by Delta (WHEEL_DELTA a notch, positive away from the user).
  void Wheel(int Delta) const;
  // One character as the keyboard types it; handled when the call returns.
  void Type(wchar_t Character) const;
  // Esc as a key press, left to the program's message loop to translate into its character.
  void PressEscape() const;
  void ChooseHelp() const;

  // Waits for what a timer or a posted key brings about, then until the program has handled the event that
  // brought it: window texts and visibility are read without waiting for the program. Fails after the time-out.
  void WaitUntil(const std::string& What, const std::function<bool()>& Condition, DWORD TimeoutMs = 5000) const;
};
