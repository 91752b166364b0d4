// SPDX-License-Identifier: MIT
// The result screen's line follows the record: a share that hangs past the writer's deadline is said not to answer,
// and once it answers after all the line says that the result was saved, fitted to its new text; the record is
// written once. The form is this process's own, over a folder in memory that hangs until the test lets it go.

#include <windows.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "drill_window.h"
#include "form1.h"
#include "form_layout.h"
#include "memory_folder.h"
#include "win32_text.h"

namespace {

using std::chrono::milliseconds;

// Handles this thread's messages, the pause timer's and the writer's among them, until the condition holds.
void PumpUntil(const std::string& What, const std::function<bool()>& Condition) {
  const ULONGLONG Deadline = GetTickCount64() + 5 * drill::layout::PauseMilliseconds;
  while (!Condition()) {
    Check(GetTickCount64() < Deadline, "timed out waiting for " + What);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&Message);
  }
}

// The width the line's text takes in the control's own font.
int TextWidth(HWND Control) {
  const std::wstring Text = TDrillWindow::Text(Control);
  const HDC Dc = GetDC(Control);
  const HGDIOBJ Old = SelectObject(Dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Control, WM_GETFONT, 0, 0)));
  SIZE Extent{};
  GetTextExtentPoint32W(Dc, Text.c_str(), static_cast<int>(Text.size()), &Extent);
  SelectObject(Dc, Old);
  ReleaseDC(Control, Dc);
  return Extent.cx;
}

}  // namespace

int wmain() {
  try {
    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    TForm1::Register(Instance);
    auto Folder = std::make_shared<TMemoryFolder>();
    {
      TForm1 Form1(Instance);
      Check(Form1.Handle() != nullptr, "cannot create the form");
      const std::string Path = "\\\\сервер\\итоги\\7 Б";
      Form1.KeepResults({Path, Folder, {"Тема", "", ""}}, {"ivanov", "Иванов", "PC"},
                        {milliseconds(10), milliseconds(60), milliseconds(400)});
      Folder->Hang();
      Form1.Show();
      const TDrillWindow Window(Form1.Handle(), GetCurrentThreadId());
      for (int Task = 1; Task <= 2; ++Task) {
        PumpUntil("task " + std::to_string(Task),
                  [&] { return TDrillWindow::Visible(Window.Grid) && !Window.VerdictShown(); });
        SendMessageW(Window.Grid, WM_CHAR, VK_ESCAPE, 0);
        PumpUntil("the verdict", [&] { return Window.VerdictShown(); });
      }
      PumpUntil("the result screen", [&] { return !TDrillWindow::Visible(Window.Grid); });
      const std::wstring NoAnswer =
          WideFromUtf8(("Результат не сохранён: папка «" + Path + "» не отвечает.").c_str());
      PumpUntil("the line of no answer", [&] { return TDrillWindow::Visible(Window.NotSaved); });
      Check(TDrillWindow::Text(Window.NotSaved) == NoAnswer,
            "the line reads " + Utf8FromWide(TDrillWindow::Text(Window.NotSaved)));
      Folder->Release();
      const std::wstring Saved =
          WideFromUtf8(("Результат сохранён: папка «" + Path + "» ответила с опозданием.").c_str());
      PumpUntil("the line of the record saved late", [&] { return TDrillWindow::Text(Window.NotSaved) == Saved; });
      Check(TDrillWindow::Visible(Window.NotSaved), "the line went");
      const RECT Bounds = Window.Bounds(Window.NotSaved);
      Check(Bounds.right >= TextWidth(Window.NotSaved), "the line is not as wide as its new text");
    }
    Check(Folder->Files().size() == 1, "not one record: " + std::to_string(Folder->Files().size()));
    Check(Folder->Attempts() == 1, "the write was tried again beside the one that landed late");
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    return 1;
  }
  std::printf("the line says the result was saved once the share answers late, and the record is written once\n");
  return 0;
}
