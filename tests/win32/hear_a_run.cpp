// SPDX-License-Identifier: MIT
// Listens to the Windows program as a screen reader does through MSAA: walks its controls by window and OBJID_CLIENT,
// reads every one of them and the grid's 800 cells, hooks its WinEvents out of context, and plays a run with real X
// keys, checking after each key what is raised and what the object it names says. Prints what a reader is told.
//
// Usage (through send_x_keys.py, which presses the keys): hear-a-run [--keep-going] [PROGRAM]; by default the
// pascal-drill.exe beside this program. With --keep-going every failed check is reported, not only the first.

#include <windows.h>
#include <oleacc.h>

#include <climits>
#include <cstdio>
#include <string>

#include "accessible_reader.h"
#include "controls.h"
#include "drill_window.h"
#include "exercise_on_screen.h"
#include "expect.h"
#include "form_layout.h"
#include "program_beside.h"
#include "win32_text.h"
#include "win_event_log.h"
#include "x_keys.h"

namespace layout = drill::layout;

namespace {

const std::wstring Correct = WideFromUtf8("Правильно !");
const std::wstring Wrong = WideFromUtf8("Ошибка !!");
const std::wstring Blank = L"_";

long IdOf(TCell Cell) { return Cell.Row * drill::GridColumns + Cell.Col + 1; }

std::wstring PlaceOf(TCell Cell) {
  return WideFromUtf8("строка ") + std::to_wstring(Cell.Row + 1) + WideFromUtf8(", столбец ") +
         std::to_wstring(Cell.Col + 1);
}

std::string Utf8Of(wchar_t Character) { return Utf8(std::wstring(1, Character)); }

void Heading(const std::string& Text) {
  std::printf("%s\n", Text.c_str());
  std::fflush(stdout);
}

// What a reader is told: the events a reader speaks from, in their order. A run of name changes of cells, which a
// new program in the grid brings, is one line.
void Print(const TEvents& Events, HWND Grid) {
  std::size_t Renamed = 0;
  const auto Flush = [&] {
    if (Renamed > 1) std::printf("    name changes of %zu cells: the grid's new program\n", Renamed);
    Renamed = 0;
  };
  for (std::size_t I = 0; I < Events.size(); ++I) {
    const TReaderEvent& E = Events[I];
    const bool CellRenamed = E.Is(EVENT_OBJECT_NAMECHANGE, Grid) && E.Child != CHILDID_SELF;
    const bool InARun = CellRenamed && ((I + 1 < Events.size() && Events[I + 1].Is(EVENT_OBJECT_NAMECHANGE, Grid)) ||
                                        (I > 0 && Events[I - 1].Is(EVENT_OBJECT_NAMECHANGE, Grid)));
    if (InARun) {
      ++Renamed;
      continue;
    }
    Flush();
    if (E.Event != EVENT_OBJECT_VALUECHANGE) std::printf("    %s: %s\n", E.Kind().c_str(), E.Told().c_str());
  }
  Flush();
  std::fflush(stdout);
}

std::size_t Count(const TEvents& Events, DWORD Kind, HWND From) {
  std::size_t Found = 0;
  for (const TReaderEvent& E : Events) Found += E.Is(Kind, From) ? 1 : 0;
  return Found;
}

struct TListener {
  TWinEventLog& Log;
  TDrillWindow& Window;

  // The program is there and answers.
  void CheckRunning(const std::string& After) const {
    DWORD_PTR Answer = 0;
    Expect(IsWindow(Window.Form) && SendMessageTimeoutW(Window.Form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &Answer),
           "the program does not answer after " + After);
  }

  // The events raised until Until holds, printed under the step's name.
  TEvents Hear(std::size_t Mark, const std::string& What, const std::function<bool(const TEvents&)>& Until) const {
    TEvents Heard = Log.WaitFor(Mark, What, Until);
    Print(Heard, Window.Grid);
    return Heard;
  }

  // The cell's focus event, with what it must say: the cell's character and its row and column.
  void CheckCellFocus(const TEvents& Heard, TCell Cell) const {
    const TReaderEvent* Focus = FindEvent(Heard, EVENT_OBJECT_FOCUS, Window.Grid, IdOf(Cell));
    Expect(Focus != nullptr, "no focus event for the cell " + Shown(Cell));
    if (!Focus) return;
    Expect(Focus->Name == Window.Cell(Cell.Col, Cell.Row),
           "the focused cell " + Shown(Cell) + " is named " + Shown(Focus->Name) + " but shows " +
               Shown(Window.Cell(Cell.Col, Cell.Row)));
    Expect(Focus->Description == PlaceOf(Cell),
           "the focused cell " + Shown(Cell) + " is described " + Shown(Focus->Description));
    Expect(Focus->Role == ROLE_SYSTEM_CELL, "the focused cell has the role " + std::to_string(Focus->Role));
    Expect((Focus->State & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED)) ==
               (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED),
           "the focused cell is " + StateText(Focus->State));
  }

  void Move(const char* Key, TCell To) const {
    Heading("move: " + std::string(Key) + " to " + Shown(To));
    const std::size_t Mark = Log.Mark();
    PressKeys(Key);
    const TEvents Heard = Hear(Mark, "the focus on the cell " + Shown(To), [&](const TEvents& E) {
      return FindEvent(E, EVENT_OBJECT_FOCUS, Window.Grid, IdOf(To)) != nullptr;
    });
    Expect(Window.Current() == To, "the current cell is " + Shown(Window.Current()) + " instead of " + Shown(To));
    CheckCellFocus(Heard, To);
  }

  // A key typed into the current cell: the cell's new character is told, and only that.
  TEvents Type(const std::string& What, const std::function<void()>& Send, TCell Cell, const std::wstring& Shows,
               const std::function<bool(const TEvents&)>& AlsoUntil = nullptr) const {
    Heading("type " + What + " into " + Shown(Cell));
    const std::size_t Mark = Log.Mark();
    Send();
    const TEvents Heard = Hear(Mark, "the cell " + Shown(Cell) + " told as " + Shown(Shows), [&](const TEvents& E) {
      return FindEvent(E, EVENT_OBJECT_NAMECHANGE, Window.Grid, IdOf(Cell)) && (!AlsoUntil || AlsoUntil(E));
    });
    Expect(Window.Cell(Cell.Col, Cell.Row) == Shows, "the cell shows " + Shown(Window.Cell(Cell.Col, Cell.Row)));
    Expect(Count(Heard, EVENT_OBJECT_NAMECHANGE, Window.Grid) == 1,
           "typing " + What + " raised " + std::to_string(Count(Heard, EVENT_OBJECT_NAMECHANGE, Window.Grid)) +
               " name changes of cells, not one");
    if (const TReaderEvent* Change = FindEvent(Heard, EVENT_OBJECT_NAMECHANGE, Window.Grid, IdOf(Cell)))
      Expect(Change->Name == Shows, "the cell is told as " + Shown(Change->Name) + " instead of " + Shown(Shows));
    return Heard;
  }

  // The labels' alerts, each saying the label's text, in the order of the labels.
  void CheckAlerts(const TEvents& Heard, const std::vector<HWND>& Labels, const std::string& What) const {
    long Before = -1;
    for (HWND Label : Labels) {
      const TReaderEvent* Alert = FindEvent(Heard, EVENT_SYSTEM_ALERT, Label);
      Expect(Alert != nullptr, What + ": no alert for " + Shown(TDrillWindow::Text(Label)));
      if (!Alert) continue;
      Expect(Alert->Name == TDrillWindow::Text(Label),
             What + ": the alert says " + Shown(Alert->Name) + " for " + Shown(TDrillWindow::Text(Label)));
      Expect(Alert->Role == ROLE_SYSTEM_ALERT, What + ": the label's role is " + std::to_string(Alert->Role));
      Expect(Alert->Sequence > Before, What + ": the alerts come out of the labels' order");
      Before = Alert->Sequence;
    }
  }

  // The statement's labels that hold text; an empty one is not told.
  std::vector<HWND> StatementLabels() const {
    std::vector<HWND> Shown;
    for (HWND Label : {Window.Label2, Window.Label3, Window.Label4})
      if (!TDrillWindow::Text(Label).empty()) Shown.push_back(Label);
    return Shown;
  }

  void CheckNoAlertFromEmptyLabels(const TEvents& Heard) const {
    for (HWND Label : {Window.Label2, Window.Label3, Window.Label4})
      if (TDrillWindow::Text(Label).empty())
        Expect(!FindEvent(Heard, EVENT_SYSTEM_ALERT, Label), "an empty label raised an alert");
  }

  void CheckVerdict(const TEvents& Heard, const std::wstring& Verdict) const {
    const TReaderEvent* Alert = FindEvent(Heard, EVENT_SYSTEM_ALERT, Window.Label5);
    Expect(Alert && Alert->Name == Verdict, "the verdict is not told as " + Shown(Verdict));
    Expect(FindEvent(Heard, EVENT_OBJECT_NAMECHANGE, Window.Label5) != nullptr,
           "the verdict's label raised no name change");
    if (!Alert) return;
    Expect(Alert->Role == ROLE_SYSTEM_ALERT, "the verdict's role is " + std::to_string(Alert->Role));
    Expect(Alert->Description == WideFromUtf8(layout::VerdictAccessibleDescription),
           "the verdict is described " + Shown(Alert->Description));
  }

  // Requests a reader should never make, and one it may make at any time; the program must take them all.
  void AskAmiss(const std::string& When) const {
    TAccessibleReader Grid(Window.Grid);
    const long Cells = drill::GridColumns * drill::GridRows;
    for (long Id : {Cells + 1, -1L, 100000L, static_cast<long>(INT_MIN)}) {
      VARIANT Child;
      VariantInit(&Child);
      Child.vt = VT_I4;
      Child.lVal = Id;
      Expect(Grid.AskName(Child) == E_INVALIDARG, When + ": the grid names its child " + std::to_string(Id));
      Expect(Grid.AskChild(Id) == E_INVALIDARG, When + ": the grid has a child " + std::to_string(Id));
      Expect(Grid.AskLocation(Id) == E_INVALIDARG, When + ": the grid places its child " + std::to_string(Id));
    }
    VARIANT Text;
    VariantInit(&Text);
    Text.vt = VT_BSTR;
    Text.bstrVal = SysAllocString(L"1");
    Expect(Grid.AskName(Text) == E_INVALIDARG, When + ": the grid takes a text for a child's id");
    VariantClear(&Text);
    Expect(Grid.AskSelect(SELFLAG_ADDSELECTION, 1) == E_INVALIDARG, When + ": the grid takes a second selection");
    Expect(Grid.AskNavigate(NAVDIR_NEXT, Cells) == S_FALSE, When + ": there is a cell after the last one");
    Expect(Grid.AskNavigate(NAVDIR_RIGHT, drill::GridColumns) == S_FALSE,
           When + ": there is a cell right of the end of a row");
    Expect(Grid.ChildCount() == Cells, When + ": the grid has " + std::to_string(Grid.ChildCount()) + " children");
    for (HWND Control : {Window.Label1, Window.Label2, Window.Label3, Window.Label4, Window.Label5, Window.Memo})
      TAccessibleReader(Control).Name();
    CheckRunning(When);
  }

  void CheckLabel(HWND Label, const char* Name, long Role) const {
    TAccessibleReader Object(Label);
    const std::wstring Text = TDrillWindow::Text(Label);
    const bool Seen = TDrillWindow::Visible(Label) && !Text.empty();
    Expect(Object.Name() == Text, std::string(Name) + " is named " + Shown(Object.Name()) + " for " + Shown(Text));
    Expect(Object.Role() == Role, std::string(Name) + " has the role " + std::to_string(Object.Role()));
    Expect(((Object.State() & STATE_SYSTEM_INVISIBLE) == 0) == Seen,
           std::string(Name) + (Seen ? " is shown with " + Shown(Text) : std::string(" shows nothing")) +
               " but is " + StateText(Object.State()) + " to a reader");
  }

  void CheckHelp(bool ShownNow) const {
    TAccessibleReader Help(Window.Memo);
    std::wstring Lines;
    for (std::size_t I = 0; I < layout::HelpLines.size(); ++I)
      Lines += (I > 0 ? L"\r\n" : L"") + WideFromUtf8(layout::HelpLines[I]);
    Expect(Help.Name() == WideFromUtf8(layout::HelpMenuCaption), "the help is named " + Shown(Help.Name()));
    Expect(Help.Value() == Lines, "the help's value is " + Shown(Help.Value()) + ", not its ten lines");
    Expect(((Help.State() & STATE_SYSTEM_INVISIBLE) == 0) == ShownNow,
           std::string("the help is ") + (ShownNow ? "shown" : "hidden") + " but " + StateText(Help.State()) +
               " to a reader");
  }

  // Every control by its window and OBJID_CLIENT, and every cell of the grid.
  void WalkTree() const {
    Heading("the tree: every control and the 800 cells");
    CheckLabel(Window.Label1, "Label1", ROLE_SYSTEM_STATICTEXT);
    CheckLabel(Window.Label2, "Label2", ROLE_SYSTEM_ALERT);
    CheckLabel(Window.Label3, "Label3", ROLE_SYSTEM_ALERT);
    CheckLabel(Window.Label4, "Label4", ROLE_SYSTEM_ALERT);
    CheckLabel(Window.Label5, "Label5", ROLE_SYSTEM_ALERT);
    CheckHelp(false);

    TAccessibleReader Grid(Window.Grid);
    Expect(Grid.Name() == WideFromUtf8(layout::GridAccessibleName), "the grid is named " + Shown(Grid.Name()));
    Expect(Grid.Role() == ROLE_SYSTEM_TABLE, "the grid has the role " + std::to_string(Grid.Role()));
    Expect((Grid.State() & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED)) ==
               (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED),
           "the grid is " + StateText(Grid.State()));
    const std::vector<long> Children = Grid.Children();
    Expect(Children.size() == static_cast<std::size_t>(drill::GridColumns * drill::GridRows),
           "the grid has " + std::to_string(Children.size()) + " children instead of 800");
    const TCell Current = Window.Current();
    const TCell First = Window.TopLeft();
    RECT Frame{};
    GetClientRect(Window.Grid, &Frame);
    MapWindowPoints(Window.Grid, HWND_DESKTOP, reinterpret_cast<POINT*>(&Frame), 2);
    int Wrongs = 0;
    for (std::size_t I = 0; I < Children.size() && Wrongs < 5; ++I) {
      const TCell Cell{static_cast<int>(I) % drill::GridColumns, static_cast<int>(I) / drill::GridColumns};
      const long Id = Children[I];
      const std::string Which = "cell " + Shown(Cell);
      const bool Fine = Id == IdOf(Cell) && Grid.Name(Id) == Window.Cell(Cell.Col, Cell.Row) &&
                        Grid.Description(Id) == PlaceOf(Cell) && Grid.Role(Id) == ROLE_SYSTEM_CELL;
      const long State = Grid.State(Id);
      const bool IsCurrent = Cell == Current;
      const bool StateFine = ((State & STATE_SYSTEM_SELECTED) != 0) == IsCurrent &&
                             ((State & STATE_SYSTEM_FOCUSED) != 0) == IsCurrent;
      const RECT At = Grid.Location(Id);
      const LONG Left = Frame.left + (Cell.Col - First.Col) * layout::GridColWidth;
      const LONG Top = Frame.top + (Cell.Row - First.Row) * layout::GridRowHeight;
      const bool PlaceFine = At.left == Left && At.top == Top && At.right - At.left == layout::GridColWidth &&
                             At.bottom - At.top == layout::GridRowHeight;
      if (Fine && StateFine && PlaceFine) continue;
      ++Wrongs;
      Expect(false, Which + " (id " + std::to_string(Id) + ") reads " + Shown(Grid.Name(Id)) + ", " +
                        Shown(Grid.Description(Id)) + ", " + StateText(State) + " at (" + std::to_string(At.left) +
                        ", " + std::to_string(At.top) + ")");
    }
    Expect(Grid.Focus() == IdOf(Current), "the grid's focus is " + std::to_string(Grid.Focus()));
    const TCell Probe{First.Col + 2, First.Row + 3};
    const POINT Middle{Frame.left + 2 * layout::GridColWidth + layout::GridColWidth / 2,
                       Frame.top + 3 * layout::GridRowHeight + layout::GridRowHeight / 2};
    Expect(Grid.HitTest(Middle) == IdOf(Probe), "the point over " + Shown(Probe) + " hits " +
                                                    std::to_string(Grid.HitTest(Middle)));
    std::printf("    %zu cells read; labels, help and grid as above\n", Children.size());
  }
};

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
  if (const TReaderEvent* Alert = FindEvent(Help, EVENT_SYSTEM_ALERT, Window.Memo))
    Expect(Alert->Name == WideFromUtf8(layout::HelpMenuCaption), "the help is told as " + Shown(Alert->Name));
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
  int Exit = 0;
  try {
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
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    Exit = 1;
  }
  CoUninitialize();
  if (FailureCount() > 0) {
    std::printf("%d checks failed\n", FailureCount());
    Exit = 1;
  }
  if (Exit == 0) std::printf("everything a reader is told is right\n");
  return Exit;
}
