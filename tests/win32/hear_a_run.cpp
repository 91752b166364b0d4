// SPDX-License-Identifier: MIT
// Listens to the Windows program as a screen reader does through MSAA: walks its controls by window and OBJID_CLIENT,
// reads every one of them and the grid's 800 cells, hooks its WinEvents out of context, and plays a run with real X
// keys, checking after each key what is raised and what the object it names says. Prints what a reader is told.
//
// Usage (through send_x_keys.py, which presses the keys): hear-a-run [--keep-going] [PROGRAM]; by default the
// pascal-drill.exe beside this program. With --keep-going every failed check is reported, not only the first.

#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

#include "accessible_reader.h"
#include "controls.h"
#include "drill_window.h"
#include "exercise_on_screen.h"
#include "expect.h"
#include "form_layout.h"
#include "program_beside.h"
#include "reader_checks.h"
#include "win32_text.h"
#include "win_event_log.h"
#include "x_keys.h"

namespace layout = drill::layout;

namespace {

const std::wstring Correct = WideFromUtf8("Правильно !");
const std::wstring Wrong = WideFromUtf8("Ошибка !!");
const std::wstring Blank = L"_";

std::string Utf8Of(wchar_t Character) { return Utf8FromWide(std::wstring(1, Character)); }

void Listen(TListener& Reader) {
  TDrillWindow& Window = Reader.Window;
  TWinEventLog& Log = Reader.Log;

  Heading("start");
  const TCell Start = Window.Current();
  const TEvents Opening = Reader.Hear(0, "the current cell at start", [&](const TEvents& E) {
    return FindEvent(E, EVENT_OBJECT_FOCUS, Window.Grid, IdOf(Start)) != nullptr;
  });
  // A reader says the caption of the window that comes to the foreground; Wine raises no event for it.
  const TReaderEvent* Caption = FindEvent(Opening, EVENT_SYSTEM_FOREGROUND, Window.Form);
  Expect(GetForegroundWindow() == Window.Form, "the program's window is not in the foreground at start");
  Expect(TDrillWindow::Text(Window.Form) == WideFromUtf8(layout::FormCaption), "the window has not its caption");
  if (Caption)
    Expect(Caption->Name == WideFromUtf8(layout::FormCaption), "the foreground window is not told by its caption");
  const std::vector<HWND> Statement = Reader.StatementLabels();
  Reader.CheckAlerts(Opening, Statement, "start");
  Reader.CheckNoAlertFromEmptyLabels(Opening);
  Reader.CheckCellFocus(Opening, Start);
  const TReaderEvent* Cell = FindEvent(Opening, EVENT_OBJECT_FOCUS, Window.Grid, IdOf(Start));
  const TReaderEvent* First = FindEvent(Opening, EVENT_SYSTEM_ALERT, Statement.front());
  if (Caption && First) Expect(Caption->Sequence < First->Sequence, "the statement is told before the caption");
  if (First && Cell) Expect(First->Sequence < Cell->Sequence, "the current cell is told before the statement");

  Reader.WalkTree();
  Reader.AskAmiss("at start");

  // A reader may move the current cell as a click does; the student's next key then goes there.
  for (const TCell To : {TCell{1, 0}, Start}) {
    Heading("accSelect of the cell " + Shown(To));
    const std::size_t Mark = Log.Mark();
    Expect(TAccessibleReader(Window.Grid).AskSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, IdOf(To)) == S_OK,
           "the grid does not take a reader's selection of " + Shown(To));
    Reader.CheckCellFocus(Reader.Hear(Mark, "the focus on " + Shown(To), [&](const TEvents& E) {
      return FindEvent(E, EVENT_OBJECT_FOCUS, Window.Grid, IdOf(To)) != nullptr;
    }), To);
    Expect(Window.Current() == To, "a reader's selection made " + Shown(Window.Current()) + " current");
  }

  const TExerciseOnScreen Task1 = ReadExercise(Window);
  const TBlank Target = Task1.Blanks.front();  // in the first row, within "program"
  Heading("task 1: exercise " + std::to_string(Task1.Kind));
  const std::wstring Task1Statement = TDrillWindow::Text(Window.Label2);
  TCell At = Start;
  if (Target.Cell == At) {
    Reader.Move("Right", {1, 0});
    Reader.Move("Left", At);
  }
  while (At.Col < Target.Cell.Col) Reader.Move("Right", At = {At.Col + 1, At.Row});
  Reader.Move("Down", {At.Col, 1});
  Reader.Move("Up", At);

  // Keys the engine does not check say nothing; the wrong letter after them is told as the blank it shows again.
  // The Cyrillic letter comes as the character a Russian keyboard types: xdotool's remapping of a key for it could
  // leave Wine's keyboard out of step.
  const wchar_t WrongLetter = Target.Hidden == L'q' ? L'z' : L'q';
  Reader.Type("a space, C and Ж, then " + Utf8Of(WrongLetter), [&] {
    PressKeys("space");
    PressKeys("shift+c");
    Window.Type(WideFromUtf8("Ж").front());
    PressKeys(Utf8Of(WrongLetter));
  }, At, Blank);

  // The other blanks through the grid's messages, the blank of the first row last with a real key: a lower-case
  // letter, which xdotool types without a modifier.
  for (std::size_t I = 1; I < Task1.Blanks.size(); ++I) {
    const TBlank& Other = Task1.Blanks[I];
    const std::size_t Mark = Log.Mark();
    Window.Select(Other.Cell);
    Log.WaitFor(Mark, "the focus on " + Shown(Other.Cell), [&](const TEvents& E) {
      return FindEvent(E, EVENT_OBJECT_FOCUS, Window.Grid, IdOf(Other.Cell)) != nullptr;
    });
    Reader.Type(Utf8Of(Other.Hidden) + " (a message)", [&] { Window.Type(Other.Hidden); }, Other.Cell,
                std::wstring(1, Other.Hidden));
  }
  Window.Select(At);
  const TEvents Heard = Reader.Type(Utf8Of(Target.Hidden), [&] { PressKeys(Utf8Of(Target.Hidden)); }, At,
                                    std::wstring(1, Target.Hidden), [&](const TEvents& E) {
                                      return FindEvent(E, EVENT_SYSTEM_ALERT, Window.Label5) != nullptr;
                                    });
  Reader.CheckVerdict(Heard, Correct);
  const TReaderEvent* Change = FindEvent(Heard, EVENT_OBJECT_NAMECHANGE, Window.Grid);
  const TReaderEvent* Verdict = FindEvent(Heard, EVENT_SYSTEM_ALERT, Window.Label5);
  if (Change && Verdict) Expect(Change->Sequence < Verdict->Sequence, "the verdict is told before the last key");

  Heading("the same key again during the pause");
  const TEvents Again = Reader.Type(Utf8Of(Target.Hidden), [&] { PressKeys(Utf8Of(Target.Hidden)); }, At,
                                    std::wstring(1, Target.Hidden), [&](const TEvents& E) {
                                      return FindEvent(E, EVENT_SYSTEM_ALERT, Window.Label5) != nullptr;
                                    });
  Reader.CheckVerdict(Again, Correct);
  const std::size_t Pause = Log.Mark();
  Reader.AskAmiss("during the pause");
  Expect(Window.VerdictShown(), "the pause ended before the requests of the pause were made");

  Heading("task 2");
  Window.WaitUntil("the second task", [&] { return TDrillWindow::Text(Window.Label2) != Task1Statement; });
  const TEvents Next = Reader.Hear(Pause, "the next statement", [&](const TEvents& E) {
    return FindEvent(E, EVENT_SYSTEM_ALERT, Window.Label2) != nullptr;
  });
  const TExerciseOnScreen Task2 = ReadExercise(Window);
  Expect(Task2.Kind != Task1.Kind, "the second task is the first one again");
  Reader.CheckAlerts(Next, Reader.StatementLabels(), "task 2");
  Reader.CheckNoAlertFromEmptyLabels(Next);

  Heading("the help: F10, Enter");
  std::size_t Mark = Log.Mark();
  PressKeys("F10");
  PressKeys("Return");
  const TEvents Help = Reader.Hear(Mark, "the help", [&](const TEvents& E) {
    return FindEvent(E, EVENT_SYSTEM_ALERT, Window.Memo) != nullptr;
  });
  if (const TReaderEvent* Alert = FindEvent(Help, EVENT_SYSTEM_ALERT, Window.Memo)) {
    Expect(Alert->Name == WideFromUtf8(layout::HelpMenuCaption), "the help is told as " + Shown(Alert->Name));
    Expect(Alert->Role == ROLE_SYSTEM_ALERT, "the help's alert comes from an object of the role " +
                                                 std::to_string(Alert->Role));
  }
  Reader.CheckHelp(true);

  for (int Press = 1; Press <= 2; ++Press) {
    Heading(Press == 1 ? "Esc" : "Esc again, during the pause");
    Mark = Log.Mark();
    PressKeys("Escape");
    Reader.CheckVerdict(Reader.Hear(Mark, "the verdict after Esc", [&](const TEvents& E) {
      return FindEvent(E, EVENT_SYSTEM_ALERT, Window.Label5) != nullptr;
    }), Wrong);
  }

  Heading("the result screen");
  Mark = Log.Mark();
  const TEvents Result = Reader.Hear(Mark, "the three result lines", [&](const TEvents& E) {
    return FindEvent(E, EVENT_SYSTEM_ALERT, Window.Label4) != nullptr;
  });
  Reader.CheckAlerts(Result, {Window.Label2, Window.Label3, Window.Label4}, "result");
  const TReaderEvent* Grade = FindEvent(Result, EVENT_SYSTEM_ALERT, Window.Label4);
  Expect(Grade && Grade->Name == WideFromUtf8("Результат не засчитывается\u00A0"),
         "the result is not told as \"Результат не засчитывается\"");
  PressKeys("a");
  Log.Drain(Window.Form);
  const TEvents After = Log.Since(Mark);
  for (const TReaderEvent& E : After)
    Expect(!(E.Event == EVENT_OBJECT_FOCUS && E.Window == Window.Grid), "a focus event names the hidden grid");
  // The grid is still there for a reader who looks for it, named and with its cells, but hidden and pointing at none.
  TAccessibleReader Grid(Window.Grid);
  const long State = Grid.State();
  Expect(Grid.Name() == WideFromUtf8(layout::GridAccessibleName) && (State & STATE_SYSTEM_INVISIBLE) &&
             (State & STATE_SYSTEM_UNAVAILABLE) && !(State & STATE_SYSTEM_FOCUSABLE),
         "the hidden grid, named " + Shown(Grid.Name()) + ", is " + StateText(State) + " to a reader");
  Expect(Grid.ChildCount() == drill::GridColumns * drill::GridRows && Grid.Focus() == -1,
         "the hidden grid has " + std::to_string(Grid.ChildCount()) + " cells and points at its child " +
             std::to_string(Grid.Focus()));
  for (long Id = 1; Id <= drill::GridColumns * drill::GridRows; ++Id)
    if (Grid.State(Id) & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSABLE)) {
      Expect(false, "cell " + std::to_string(Id) + " of the hidden grid is " + StateText(Grid.State(Id)));
      break;
    }
  RECT Frame{};
  GetWindowRect(Window.Grid, &Frame);
  Expect(Grid.HitTest({Frame.left + 30, Frame.top + 30}) == -1, "a point over the hidden grid hits it");
  Grid.Name(1);
  Grid.Location(1);
  Expect(Grid.AskSelect(SELFLAG_TAKESELECTION, 1) == E_FAIL, "a reader can select a cell of the hidden grid");
  Reader.CheckLabel(Window.Label1, "Label1", ROLE_SYSTEM_STATICTEXT);
  Reader.CheckLabel(Window.Label5, "Label5", ROLE_SYSTEM_ALERT);
  Reader.CheckHelp(false);
  Reader.AskAmiss("on the result screen");
}

}  // namespace

int wmain(int Count, wchar_t** Arguments) {
  int Next = 1;
  if (Next < Count && std::wstring(Arguments[Next]) == L"--keep-going") {
    KeepGoing();
    ++Next;
  }
  const std::wstring Program = Next < Count ? Arguments[Next] : ProgramBesideThis();
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int Exit = RunChecks(
      [&] {
        TWinEventLog Log;
        TDrillProcess Process(Program);
        Log.Follow(Process.ThreadId());
        TDrillWindow Window(Process.Form(), Process.ThreadId());
        TListener Reader{Log, Window};
        Listen(Reader);
        Heading("closing the window with a reader holding the grid");
        TAccessibleReader Kept(Window.Grid);
        Process.Close();
        VARIANT Self;
        VariantInit(&Self);
        Self.vt = VT_I4;
        Self.lVal = CHILDID_SELF;
        Expect(FAILED(Kept.AskName(Self)), "the grid's object still answers after its window is gone");
      },
      "everything a reader is told is right");
  CoUninitialize();
  return Exit;
}
