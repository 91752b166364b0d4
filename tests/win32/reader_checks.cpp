// SPDX-License-Identifier: MIT
#include "reader_checks.h"

#include <oleacc.h>

#include <climits>
#include <cstdio>
#include <optional>

#include "accessible_reader.h"
#include "controls.h"
#include "expect.h"
#include "form_layout.h"
#include "win32_text.h"
#include "x_keys.h"

namespace layout = drill::layout;

// Ids run row by row from 1, because 0 is CHILDID_SELF, the grid itself. With 40 columns the cell
// in column 5, row 5 has the id 5 * 40 + 5 + 1 = 206.
long IdOf(TCell Cell) { return Cell.Row * drill::GridColumns + Cell.Col + 1; }

// A lone space would be read as silence, so such a cell goes by a name in words; other text, the
// empty one too, passes unchanged.
std::wstring NameOf(const std::wstring& Shown) {
  return Shown == L" " ? WideFromUtf8(layout::GridSpaceName) : Shown;
}

// Counts from one and puts the row first, though TCell holds the column first: {4, 0} gives
// "строка 1, столбец 5".
std::wstring PlaceOf(TCell Cell) {
  return WideFromUtf8("строка ") + std::to_wstring(Cell.Row + 1) + WideFromUtf8(", столбец ") +
         std::to_wstring(Cell.Col + 1);
}

// The flush puts the heading out before the step starts, so a step that hangs is still named in
// the output.
void Heading(const std::string& Text) {
  std::printf("%s\n", Text.c_str());
  std::fflush(stdout);
}

namespace {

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
    // A cell's change belongs to a run when the event just before or after it is also a name
    // change from the grid. The single change that a typed letter brings has no such neighbour and
    // is printed by itself.
    const bool InARun = CellRenamed && ((I + 1 < Events.size() && Events[I + 1].Is(EVENT_OBJECT_NAMECHANGE, Grid)) ||
                                        (I > 0 && Events[I - 1].Is(EVENT_OBJECT_NAMECHANGE, Grid)));
    if (InARun) {
      ++Renamed;
      continue;
    }
    // The run is summed up before the event that ended it, which keeps the printed lines in the
    // order of the events.
    Flush();
    // Value changes are left out of the printout only; they stay in the events that the checks
    // search.
    if (E.Event != EVENT_OBJECT_VALUECHANGE) std::printf("    %s: %s\n", E.Kind().c_str(), E.Told().c_str());
  }
  // A run that lasts to the final event has no later event to end it.
  Flush();
  std::fflush(stdout);
}

// Counts the events of one kind from a window whatever their child, so a change of an unexpected
// cell is counted too.
std::size_t Count(const TEvents& Events, DWORD Kind, HWND From) {
  std::size_t Found = 0;
  for (const TReaderEvent& E : Events) Found += E.Is(Kind, From) ? 1 : 0;
  return Found;
}

}  // namespace

// WM_NULL asks for nothing, so an answer shows just that the form's thread still handles messages.
// The wait ends after five seconds, or sooner if the system holds the thread to be hung.
void TListener::CheckRunning(const std::string& After) const {
  DWORD_PTR Answer = 0;
  Expect(IsWindow(Window.Form) && SendMessageTimeoutW(Window.Form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &Answer),
         "the program does not answer after " + After);
}

// Mark has to be taken before the act that raises the events; taken later, it could lie past the
// very event that Until looks for.
TEvents TListener::Hear(std::size_t Mark, const std::string& What,
                        const std::function<bool(const TEvents&)>& Until) const {
  TEvents Heard = Log.WaitFor(Mark, What, Until);
  Print(Heard, Window.Grid);
  return Heard;
}

// Compares what the focus event told with what the grid shows now, so it must run before anything
// else changes the cell.
void TListener::CheckCellFocus(const TEvents& Heard, TCell Cell) const {
  const TReaderEvent* Focus = FindEvent(Heard, EVENT_OBJECT_FOCUS, Window.Grid, IdOf(Cell));
  Expect(Focus != nullptr, "no focus event for the cell " + Shown(Cell));
  // Guards the uses of Focus below when there was no such event.
  if (!Focus) return;
  Expect(Focus->Name == NameOf(Window.Cell(Cell.Col, Cell.Row)),
         "the focused cell " + Shown(Cell) + " is named " + Shown(Focus->Name) + " but shows " +
             Shown(Window.Cell(Cell.Col, Cell.Row)));
  Expect(Focus->Description == PlaceOf(Cell),
         "the focused cell " + Shown(Cell) + " is described " + Shown(Focus->Description));
  Expect(Focus->Role == ROLE_SYSTEM_CELL, "the focused cell has the role " + std::to_string(Focus->Role));
  // Comparing with the whole mask demands both states; a cell that is focused but not selected
  // fails.
  Expect((Focus->State & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED)) ==
             (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED),
         "the focused cell is " + StateText(Focus->State));
}

// The current cell is read only after the focus event has come, since the program handles the key
// in its own time.
void TListener::Move(const char* Key, TCell To) const {
  Heading("move: " + std::string(Key) + " to " + Shown(To));
  const std::size_t Mark = Log.Mark();
  PressKeys(Key);
  const TEvents Heard = Hear(Mark, "the focus on the cell " + Shown(To), [&](const TEvents& E) {
    return FindEvent(E, EVENT_OBJECT_FOCUS, Window.Grid, IdOf(To)) != nullptr;
  });
  Expect(Window.Current() == To, "the current cell is " + Shown(Window.Current()) + " instead of " + Shown(To));
  CheckCellFocus(Heard, To);
}

// Send does the typing, by whatever means the caller picks, and runs after the mark is taken.
// Shows is compared as it stands with both the cell's text and the told name, without NameOf's
// replacement of a space.
TEvents TListener::Type(const std::string& What, const std::function<void()>& Send, TCell Cell,
                        const std::wstring& Shows, const std::function<bool(const TEvents&)>& AlsoUntil) const {
  Heading("type " + What + " into " + Shown(Cell));
  const std::size_t Mark = Log.Mark();
  Send();
  const TEvents Heard = Hear(Mark, "the cell " + Shown(Cell) + " told as " + Shown(Shows), [&](const TEvents& E) {
    // AlsoUntil may be left empty, and calling an empty std::function throws, so it is tested
    // first. When given, it prolongs the wait for events that follow the cell's change.
    return FindEvent(E, EVENT_OBJECT_NAMECHANGE, Window.Grid, IdOf(Cell)) && (!AlsoUntil || AlsoUntil(E));
  });
  Expect(Window.Cell(Cell.Col, Cell.Row) == Shows, "the cell shows " + Shown(Window.Cell(Cell.Col, Cell.Row)));
  // The wait has already found the right cell's change; the count catches a second cell renamed by
  // the same typing.
  Expect(Count(Heard, EVENT_OBJECT_NAMECHANGE, Window.Grid) == 1,
         "typing " + What + " raised " + std::to_string(Count(Heard, EVENT_OBJECT_NAMECHANGE, Window.Grid)) +
             " name changes of cells, not one");
  if (const TReaderEvent* Change = FindEvent(Heard, EVENT_OBJECT_NAMECHANGE, Window.Grid, IdOf(Cell)))
    Expect(Change->Name == Shows, "the cell is told as " + Shown(Change->Name) + " instead of " + Shown(Shows));
  return Heard;
}

// Labels must come in the order in which they should be spoken. Sequences of 7, 9 and 8 for three
// labels fail at the third, as 8 is not above 9. A label without an alert leaves Before alone, so
// the next one is compared with the last alert found.
void TListener::CheckAlerts(const TEvents& Heard, const std::vector<HWND>& Labels,
                            const std::string& What) const {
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

// Gives the labels that have text, in the order that CheckAlerts can take as the order of
// speaking. The local Shown hides the function of that name within this method.
std::vector<HWND> TListener::StatementLabels() const {
  std::vector<HWND> Shown;
  for (HWND Label : {Window.Label2, Window.Label3, Window.Label4})
    if (!TDrillWindow::Text(Label).empty()) Shown.push_back(Label);
  return Shown;
}

// The counterpart of StatementLabels: the labels it leaves out must stay silent.
void TListener::CheckNoAlertFromEmptyLabels(const TEvents& Heard) const {
  for (HWND Label : {Window.Label2, Window.Label3, Window.Label4})
    if (TDrillWindow::Text(Label).empty())
      Expect(!FindEvent(Heard, EVENT_SYSTEM_ALERT, Label), "an empty label raised an alert");
}

// The verdict needs two events from its label, an alert and a name change. A missing alert already
// fails the first check, and the return below then keeps it from being dereferenced.
void TListener::CheckVerdict(const TEvents& Heard, const std::wstring& Verdict) const {
  const TReaderEvent* Alert = FindEvent(Heard, EVENT_SYSTEM_ALERT, Window.Label5);
  Expect(Alert && Alert->Name == Verdict, "the verdict is not told as " + Shown(Verdict));
  Expect(FindEvent(Heard, EVENT_OBJECT_NAMECHANGE, Window.Label5) != nullptr,
         "the verdict's label raised no name change");
  if (!Alert) return;
  Expect(Alert->Role == ROLE_SYSTEM_ALERT, "the verdict's role is " + std::to_string(Alert->Role));
  Expect(Alert->Description == WideFromUtf8(layout::VerdictAccessibleDescription),
         "the verdict is described " + Shown(Alert->Description));
}

// Puts questions that have no good answer and expects the fitting refusal: E_INVALIDARG for a
// malformed question, S_FALSE for a proper one that leads nowhere. It ends by checking that the
// program still answers.
void TListener::AskAmiss(const std::string& When) const {
  TAccessibleReader Grid(Window.Grid);
  const long Cells = drill::GridColumns * drill::GridRows;
  // Cells + 1 is the first id past the last cell. Zero is not among these ids, because it means
  // the grid itself.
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
  // The text "1" could be converted to the id of a real cell, so the refusal has to come from the
  // type of the variant.
  Text.vt = VT_BSTR;
  Text.bstrVal = SysAllocString(L"1");
  Expect(Grid.AskName(Text) == E_INVALIDARG, When + ": the grid takes a text for a child's id");
  VariantClear(&Text);
  Expect(Grid.AskSelect(SELFLAG_ADDSELECTION, 1) == E_INVALIDARG, When + ": the grid takes a second selection");
  Expect(Grid.AskNavigate(NAVDIR_NEXT, Cells) == S_FALSE, When + ": there is a cell after the last one");
  // The id 40 is the last cell of the first row. Merely adding one would lead to 41, the first
  // cell of the second row.
  Expect(Grid.AskNavigate(NAVDIR_RIGHT, drill::GridColumns) == S_FALSE,
         When + ": there is a cell right of the end of a row");
  Expect(Grid.ChildCount() == Cells, When + ": the grid has " + std::to_string(Grid.ChildCount()) + " children");
  // The names are asked for and dropped; what counts is that the program still runs afterwards.
  for (HWND Control : {Window.Label1, Window.Label2, Window.Label3, Window.Label4, Window.Label5, Window.Memo})
    TAccessibleReader(Control).Name();
  CheckRunning(When);
}

void TListener::CheckLabel(HWND Label, const char* Name, long Role) const {
  TAccessibleReader Object(Label);
  const std::wstring Text = TDrillWindow::Text(Label);
  // A label without text must be told as invisible even while its window is visible.
  const bool Seen = TDrillWindow::Visible(Label) && !Text.empty();
  Expect(Object.Name() == Text, std::string(Name) + " is named " + Shown(Object.Name()) + " for " + Shown(Text));
  Expect(Object.Role() == Role, std::string(Name) + " has the role " + std::to_string(Object.Role()));
  Expect(((Object.State() & STATE_SYSTEM_INVISIBLE) == 0) == Seen,
         std::string(Name) + (Seen ? " is shown with " + Shown(Text) : std::string(" shows nothing")) +
             " but is " + StateText(Object.State()) + " to a reader");
}

// The name, role and value must hold while the help is hidden too; only the invisible state
// depends on ShownNow.
void TListener::CheckHelp(bool ShownNow) const {
  TAccessibleReader Help(Window.Memo);
  std::wstring Lines;
  // The line break goes between lines, with none after the last, as the comparison with the value
  // is exact.
  for (std::size_t I = 0; I < layout::HelpLines.size(); ++I)
    Lines += (I > 0 ? L"\r\n" : L"") + WideFromUtf8(layout::HelpLines[I]);
  Expect(Help.Name() == WideFromUtf8(layout::HelpMenuCaption), "the help is named " + Shown(Help.Name()));
  // NVDA reads out an alert only from an object of the alert role.
  Expect(Help.Role() == ROLE_SYSTEM_ALERT, "the help has the role " + std::to_string(Help.Role()));
  Expect(Help.Value() == Lines, "the help's value is " + Shown(Help.Value()) + ", not its ten lines");
  Expect(((Help.State() & STATE_SYSTEM_INVISIBLE) == 0) == ShownNow,
         std::string("the help is ") + (ShownNow ? "shown" : "hidden") + " but " + StateText(Help.State()) +
             " to a reader");
}

// Each cell is written as column, row, and an empty To marks an edge where the move leads nowhere.
// Left of {0, 19}, the id 761, must not wrap to 760, the end of the row above.
void TListener::CheckNavigation(const TAccessibleReader& Grid) const {
  const struct {
    const char* Way;
    long Direction;
    TCell From;
    std::optional<TCell> To;
  } Moves[] = {
      {"up", NAVDIR_UP, {5, 5}, TCell{5, 4}},        {"down", NAVDIR_DOWN, {5, 5}, TCell{5, 6}},
      {"left", NAVDIR_LEFT, {5, 5}, TCell{4, 5}},    {"right", NAVDIR_RIGHT, {5, 5}, TCell{6, 5}},
      {"up", NAVDIR_UP, {0, 1}, TCell{0, 0}},        {"up", NAVDIR_UP, {39, 0}, std::nullopt},
      {"left", NAVDIR_LEFT, {0, 0}, std::nullopt},   {"left", NAVDIR_LEFT, {0, 19}, std::nullopt},
      {"right", NAVDIR_RIGHT, {39, 0}, std::nullopt}, {"down", NAVDIR_DOWN, {39, 18}, TCell{39, 19}},
      {"down", NAVDIR_DOWN, {0, 19}, std::nullopt},  {"right", NAVDIR_RIGHT, {39, 19}, std::nullopt},
  };
  for (const auto& Move : Moves) {
    const long Reached = Grid.Navigate(Move.Direction, IdOf(Move.From));
    // Navigate is expected to give -1 for nowhere, which cannot be mistaken for a cell, as their
    // ids start at 1.
    Expect(Reached == (Move.To ? IdOf(*Move.To) : -1),
           std::string(Move.Way) + " from the cell " + Shown(Move.From) + " leads to the child " +
               std::to_string(Reached) + (Move.To ? ", not to " + Shown(*Move.To) : ", not nowhere"));
  }
}

// Needs the help closed and the keyboard focus on the grid, and nothing may move or scroll
// meanwhile: the current and the top left cell are read once, before the loop.
void TListener::WalkTree() const {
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
  // A reader is given places in screen coordinates, so both corners of the client area are
  // converted before cells are compared with them.
  MapWindowPoints(Window.Grid, HWND_DESKTOP, reinterpret_cast<POINT*>(&Frame), 2);
  // Five wrong cells end the walk, so a fault common to all cells does not print 800 lines.
  int Wrongs = 0;
  for (std::size_t I = 0; I < Children.size() && Wrongs < 5; ++I) {
    // The reverse of IdOf for an index from zero: 205 gives column 5, row 5, whose id is 206.
    const TCell Cell{static_cast<int>(I) % drill::GridColumns, static_cast<int>(I) / drill::GridColumns};
    const long Id = Children[I];
    const std::string Which = "cell " + Shown(Cell);
    const bool Fine = Id == IdOf(Cell) && Grid.Name(Id) == NameOf(Window.Cell(Cell.Col, Cell.Row)) &&
                      Grid.Description(Id) == PlaceOf(Cell) && Grid.Role(Id) == ROLE_SYSTEM_CELL;
    const long State = Grid.State(Id);
    const bool IsCurrent = Cell == Current;
    // Both states must be set on the current cell and clear on the others, so a second selected
    // cell fails as well.
    const bool StateFine = ((State & STATE_SYSTEM_SELECTED) != 0) == IsCurrent &&
                           ((State & STATE_SYSTEM_FOCUSED) != 0) == IsCurrent;
    const RECT At = Grid.Location(Id);
    // Places count from the top left cell in view, so a cell scrolled out is expected outside the
    // frame: with First.Col 3, column 1 lies two widths left of it.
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
  // The cell two columns right and three rows down from the top left one. The point is taken at
  // its middle, away from the borders with its neighbours, and must lead back to the same id.
  const TCell Probe{First.Col + 2, First.Row + 3};
  const POINT Middle{Frame.left + 2 * layout::GridColWidth + layout::GridColWidth / 2,
                     Frame.top + 3 * layout::GridRowHeight + layout::GridRowHeight / 2};
  Expect(Grid.HitTest(Middle) == IdOf(Probe), "the point over " + Shown(Probe) + " hits " +
                                                  std::to_string(Grid.HitTest(Middle)));
  CheckNavigation(Grid);
  std::printf("    %zu cells read; labels, help and grid as above\n", Children.size());
}
