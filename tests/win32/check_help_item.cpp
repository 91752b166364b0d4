// SPDX-License-Identifier: MIT
// Checks that the menu item "Справка" is checked exactly while the help is shown, which is how a screen reader
// arriving on the item says whether the help is open: chosen, chosen again, and when the next task hides the help.
// The form is this process's own: Wine lets no other process read a window's menu.

#include <windows.h>

#include <cstdio>
#include <string>

#include "automation.h"
#include "drill_window.h"
#include "form1.h"
#include "form_layout.h"

namespace {

// Handles this thread's messages, the pause timer's among them, until the condition holds.
void PumpUntil(const std::string& What, bool (*Condition)(HWND), HWND Control) {
  const ULONGLONG Deadline = GetTickCount64() + 3 * drill::layout::PauseMilliseconds;
  while (!Condition(Control)) {
    Check(GetTickCount64() < Deadline, "timed out waiting for " + What);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&Message);
  }
}

bool Hidden(HWND Control) { return !IsWindowVisible(Control); }

void CheckItem(HWND Form, HWND Memo, const std::string& When) {
  const bool Shown = IsWindowVisible(Memo) != FALSE;
  const bool Checked = (GetMenuState(GetMenu(Form), automation::N1Id, MF_BYCOMMAND) & MF_CHECKED) != 0;
  Check(Checked == Shown, When + ": the help is " + (Shown ? "shown" : "hidden") + " and \"Справка\" is " +
                              (Checked ? "checked" : "not checked"));
}

}  // namespace

int wmain() {
  try {
    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    TForm1::Register(Instance);
    TForm1 Form1(Instance);
    Check(Form1.Handle() != nullptr, "cannot create the form");
    Form1.Show();
    const TDrillWindow Window(Form1.Handle(), GetCurrentThreadId());
    const auto Choose = [&] { SendMessageW(Window.Form, WM_COMMAND, MAKEWPARAM(automation::N1Id, 0), 0); };
    CheckItem(Window.Form, Window.Memo, "at start");
    for (const char* When : {"the help chosen", "the help chosen again", "the help chosen a third time"}) {
      Choose();
      CheckItem(Window.Form, Window.Memo, When);
    }
    Check(IsWindowVisible(Window.Memo) != FALSE, "the help is not shown");
    SendMessageW(Window.Grid, WM_CHAR, VK_ESCAPE, 0);
    PumpUntil("the next task to hide the help", Hidden, Window.Memo);
    CheckItem(Window.Form, Window.Memo, "the next task");
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    return 1;
  }
  std::printf("\"Справка\" is checked exactly while the help is shown\n");
  return 0;
}
