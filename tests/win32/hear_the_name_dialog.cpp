// SPDX-License-Identifier: MIT
// The dialog that asks the pupil's name, as a screen reader reads it through MSAA and as a pupil answers it: a set
// beside the program that asks for the name; the question and the field named by it, with the keyboard; what the
// field refuses as typed and as pasted; Enter on a blank field; Esc, which ends the program with exit code 0 and no
// drill; and a name with Enter, which leads to the drill with the grid holding the keyboard, and, the task given up,
// to the result screen, where the line that the record was not saved (its folder is not there) is told late.
//
// Usage: hear-the-name-dialog [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

#include "accessible_reader.h"
#include "automation.h"
#include "drill_window.h"
#include "expect.h"
#include "program_beside.h"
#include "teacher_folder.h"
#include "win32_text.h"
#include "win_event_log.h"

namespace {

// The results folder cannot be made: the folder above it is missing too.
const std::string Set =
    "Спрашивать имя: да\nИтоги: нет такой папки\\итоги\nЗаданий в сеансе: 1\n"
    "Задание\nУсловие: Присвойте x единицу.\nПрограмма:\nprogram p;\nbegin\n  x:=1;\nend.\n";
const std::wstring Question = WideFromUtf8("Фамилия и имя");

struct TDialog {
  HWND Window, Question, Field;
};

TDialog DialogOf(const TDrillProcess& Drill) {
  wchar_t Class[64] = {};
  GetClassNameW(Drill.Form(), Class, 64);
  // TDrillProcess found this window by the drill's own caption, which the dialog bears as well, so
  // only the class tells the two apart.
  Check(std::wstring(Class) == automation::NameDialogClass,
        "the program's first window is not the name dialog but " + Shown(Class));
  TDialog Dialog{Drill.Form(), GetDlgItem(Drill.Form(), automation::NameQuestionId),
                 GetDlgItem(Drill.Form(), automation::NameFieldId)};
  Check(Dialog.Question && Dialog.Field, "the dialog has not its question and its field");
  return Dialog;
}

std::wstring ValueOf(HWND Field) { return TAccessibleReader(Field).Value(); }

// Each character is handled before the next is sent, so the field can be read as soon as this
// returns. The messages go straight to the field and do not pass through the program's message
// loop.
void Type(HWND Field, const std::wstring& Text) {
  for (const wchar_t Character : Text) SendMessageW(Field, WM_CHAR, Character, 1);
}

void Paste(HWND Field, const std::wstring& Text) {
  Check(OpenClipboard(nullptr) != FALSE, "cannot open the clipboard");
  EmptyClipboard();
  const HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, (Text.size() + 1) * sizeof(wchar_t));
  auto* Units = static_cast<wchar_t*>(GlobalLock(Memory));
  Text.copy(Units, Text.size());
  // The copy above writes no terminator, and CF_UNICODETEXT needs one; the allocation has a unit
  // to spare for it.
  Units[Text.size()] = L'\0';
  GlobalUnlock(Memory);
  // A handle the clipboard accepts belongs to the system from then on, which is why it is not
  // freed here.
  SetClipboardData(CF_UNICODETEXT, Memory);
  // Closed before the paste, because the field has to open the clipboard itself while it handles
  // WM_PASTE.
  CloseClipboard();
  SendMessageW(Field, WM_PASTE, 0, 0);
}

// A key as the keyboard sends it, taken by the program's message loop as a pupil's key is.
void PostKey(HWND Field, WPARAM Key) {
  PostMessageW(Field, WM_KEYDOWN, Key, 1);
  PostMessageW(Field, WM_KEYUP, Key, 0xC0000001);
}

BOOL CALLBACK FindDrill(HWND Window, LPARAM Search) {
  auto& [ProcessId, Found] = *reinterpret_cast<std::pair<DWORD, HWND>*>(Search);
  DWORD Owner = 0;
  GetWindowThreadProcessId(Window, &Owner);
  wchar_t Class[64] = {};
  GetClassNameW(Window, Class, 64);
  // A form that exists but is still hidden does not count, so the search succeeds only once the
  // drill can be seen.
  if (Owner != ProcessId || std::wstring(Class) != automation::FormClass || !IsWindowVisible(Window)) return TRUE;
  Found = Window;
  return FALSE;
}

// Null means that no drill is showing, which the checks use both to prove that none has started
// and to poll until one has.
HWND DrillWindowOf(DWORD ProcessId) {
  std::pair<DWORD, HWND> Search{ProcessId, nullptr};
  EnumWindows(FindDrill, reinterpret_cast<LPARAM>(&Search));
  return Search.second;
}

void HearTheDialog(TWinEventLog& Log, const TDialog& Dialog) {
  std::printf("-- the dialog as a reader hears it\n");
  const TEvents Opening = Log.WaitFor(0, "the focus on the field", [&](const TEvents& E) {
    return FindEvent(E, EVENT_OBJECT_FOCUS, Dialog.Field) != nullptr;
  });
  const TReaderEvent* Focus = FindEvent(Opening, EVENT_OBJECT_FOCUS, Dialog.Field);
  Expect(Focus->Name == Question, "the field that takes the focus is told as " + Shown(Focus->Name));
  Expect(Focus->Role == ROLE_SYSTEM_TEXT, "the field that takes the focus is told with the role " +
                                              std::to_string(Focus->Role));
  Expect(GetForegroundWindow() == Dialog.Window, "the dialog is not in the foreground");
  Expect(TDrillWindow::Text(Dialog.Window) == WideFromUtf8("Исправление ошибок. Паскаль: линейные алгоритмы."),
         "the dialog has not the drill's caption but " + Shown(TDrillWindow::Text(Dialog.Window)));

  const TAccessibleReader Label(Dialog.Question);
  Expect(Label.Name() == Question, "the question is told as " + Shown(Label.Name()));
  Expect(Label.Role() == ROLE_SYSTEM_STATICTEXT, "the question has the role " + std::to_string(Label.Role()));
  Expect(!(Label.State() & STATE_SYSTEM_INVISIBLE), "the question says it is invisible");
  const TAccessibleReader Field(Dialog.Field);
  Expect(Field.Name() == Question, "the field is named " + Shown(Field.Name()));
  Expect(Field.Role() == ROLE_SYSTEM_TEXT, "the field has the role " + std::to_string(Field.Role()));
  const long State = Field.State();
  // Comparing with the whole mask demands both states; a plain test for non-zero would pass with
  // only one of them.
  Expect((State & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED)) == (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED),
         "the field with the keyboard says " + StateText(State));
  Expect(!(State & (STATE_SYSTEM_READONLY | STATE_SYSTEM_INVISIBLE)), "the field says " + StateText(State));
  Expect(Field.Value().empty(), "the field starts with " + Shown(Field.Value()));
  const RECT Above = Label.Location();
  const RECT Below = Field.Location();
  Expect(Above.bottom <= Below.top, "the question does not stand above the field");
  RECT Frame{};
  GetWindowRect(Dialog.Window, &Frame);
  Expect(Below.left >= Frame.left && Below.right <= Frame.right && Below.bottom <= Frame.bottom,
         "the field lies outside the dialog");
}

void AnswerWithKeys(const TDialog& Dialog) {
  std::printf("-- typing and pasting\n");
  Type(Dialog.Field, WideFromUtf8("Ив@ан_ов О\u2019Нил 7Б!"));
  Expect(ValueOf(Dialog.Field) == WideFromUtf8("Иванов О'Нил 7Б"),
         "typed, the field holds " + Shown(ValueOf(Dialog.Field)));
  Paste(Dialog.Field, WideFromUtf8("\tZoë\u00A0=1\r\n\U0001F600O\u2019Neil Т."));
  Expect(ValueOf(Dialog.Field) == WideFromUtf8("Иванов О'Нил 7Б Zoë 1  O'Neil Т."),
         "pasted, the field holds " + Shown(ValueOf(Dialog.Field)));
  Paste(Dialog.Field, std::wstring(70, L'ж'));
  Expect(ValueOf(Dialog.Field).size() == 60, "the field holds " + std::to_string(ValueOf(Dialog.Field).size()) +
                                                 " characters after a long paste");

  std::printf("-- Enter on a blank field\n");
  SetWindowTextW(Dialog.Field, L"  - ");
  SendMessageW(Dialog.Field, EM_SETSEL, 4, 4);
  PostKey(Dialog.Field, VK_RETURN);
  // The key behind Enter in the queue is handled after it: the dialog must still be there to take it.
  PostMessageW(Dialog.Field, WM_CHAR, L'Я', 1);
  WaitUntil("the key after Enter", [&] { return ValueOf(Dialog.Field) == L"  - Я"; });
}

// The task given up; on the result screen, seconds after its three lines (the record is tried again for a few
// seconds first), the line that the record was not saved is told by itself, with no key.
void HearTheRecordNotSaved(TWinEventLog& Log, const TDrillWindow& Window) {
  std::printf("-- the record not saved\n");
  Window.PressEscape();
  Window.WaitUntil("the result screen", [&] { return TDrillWindow::Visible(Window.Label4) &&
                                                     !TDrillWindow::Visible(Window.Grid); });
  const std::size_t Mark = Log.Mark();
  const TEvents Heard = Log.WaitFor(Mark, "the line of a record not saved told", [&](const TEvents& E) {
    return FindEvent(E, EVENT_SYSTEM_ALERT, Window.NotSaved) != nullptr;
  }, 15000);
  const TReaderEvent* Alert = FindEvent(Heard, EVENT_SYSTEM_ALERT, Window.NotSaved);
  const std::wstring Line = TDrillWindow::Text(Window.NotSaved);
  Expect(Line.rfind(WideFromUtf8("Результат не сохранён: нет папки «"), 0) == 0, "the line reads " + Shown(Line));
  Expect(Alert->Name == Line, "the line is told as " + Shown(Alert->Name));
  Expect(Alert->Role == ROLE_SYSTEM_ALERT, "the line is told with the role " + std::to_string(Alert->Role));
}

}  // namespace

int wmain(int Count, wchar_t** Arguments) {
  const std::wstring Program = Count > 1 ? Arguments[1] : ProgramBesideThis();
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int Exit = RunChecks(
      [&] {
        const TTeacherFolder Folder(Program, WideFromUtf8("Имена учеников"));
        Folder.WriteUtf16(L"exercises.txt", Set);
        {
          TWinEventLog Log;
          TDrillProcess Drill(Folder.Program());
          Log.Follow(Drill.ThreadId());
          const TDialog Dialog = DialogOf(Drill);
          HearTheDialog(Log, Dialog);
          AnswerWithKeys(Dialog);
          Expect(IsWindowVisible(Dialog.Window) != FALSE, "Enter on a blank field closed the dialog");
          Expect(DrillWindowOf(Drill.ProcessId()) == nullptr, "Enter on a blank field started the drill");
          std::printf("-- Esc\n");
          PostKey(Dialog.Field, VK_ESCAPE);
          Check(Drill.ExitCode() == 0, "Esc ended the program with another exit code than 0");
        }
        {
          std::printf("-- a name and Enter\n");
          TWinEventLog Log;
          TDrillProcess Drill(Folder.Program());
          Log.Follow(Drill.ThreadId());
          const TDialog Dialog = DialogOf(Drill);
          Type(Dialog.Field, WideFromUtf8("  Сидорова   Ольга "));
          PostKey(Dialog.Field, VK_RETURN);
          HWND Form = nullptr;
          WaitUntil("the drill's window", [&] { return (Form = DrillWindowOf(Drill.ProcessId())); });
          Drill.Follow(Form);
          Expect(IsWindow(Dialog.Window) == FALSE, "the dialog stays beside the drill");
          const TDrillWindow Window(Form, Drill.ThreadId());
          Window.WaitUntil("the statement", [&] { return !TDrillWindow::Text(Window.Label2).empty(); });
          Expect(Window.Focus() == Window.Grid, "the grid has not the keyboard when the run starts");
          Expect(GetForegroundWindow() == Form, "the drill's window is not in the foreground");
          HearTheRecordNotSaved(Log, Window);
          Drill.Close();
        }
      },
      "the name dialog is read and answered as it should be");
  CoUninitialize();
  return Exit;
}
