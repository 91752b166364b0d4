// SPDX-License-Identifier: MIT
#include "grid_accessible.h"

#include "grid_cell_description.h"
#include "string_grid.h"
#include "win32_text.h"

using drill::grid::TCell;

namespace {

// Answers a screen reader's MSAA queries from the live grid and its cursor, keeping no copy of
// text or position. A query with an output clears it first, then returns early with whatever
// failure Refusal gives. The code after that reads Grid and divides by its column count, so it
// relies on Refusal to stop calls made after OnDisconnect. ChildId and CellOf translate between
// cells and child ids, and Shown and Focused decide how much of the grid is offered.
void SetChild(VARIANT* Out, long Id) {
  Out->vt = VT_I4;
  Out->lVal = Id;
}

}  // namespace

TGridAccessible::TGridAccessible(TStringGrid* Grid) : TAccessibleObject(Grid->Handle()), Grid(Grid) {}

// The inverse of CellOf. With 5 columns, column 2 of row 1 is 1 * 5 + 2 + 1 = 8, and CellOf(8)
// gives back 7 % 5 = 2 and 7 / 5 = 1.
long TGridAccessible::ChildId(const TStringGrid& Grid, TCell Cell) {
  return Cell.Row * Grid.ColCount + Cell.Col + 1;
}

// Also the highest cell id, as ids start at 1. Zero once the grid is disconnected.
long TGridAccessible::ChildCount() const { return Grid ? Grid->ColCount * Grid->RowCount : 0; }

// For cell ids alone: id 0, the grid itself, would come out as column -1, so callers test IsSelf
// first.
TCell TGridAccessible::CellOf(long Id) const {
  return {static_cast<int>((Id - 1) % Grid->ColCount), static_cast<int>((Id - 1) / Grid->ColCount)};
}

bool TGridAccessible::Shown() const { return IsWindowVisible(Window) && IsWindowEnabled(Window); }

// GetFocus knows only the calling thread's focus, so this must run on the grid window's own
// thread.
bool TGridAccessible::Focused() const { return Shown() && GetFocus() == Window; }

HRESULT TGridAccessible::get_accChild(VARIANT Child, IDispatch** Object) {
  if (Object) *Object = nullptr;
  if (const HRESULT Refused = Refusal(Object, Child)) return Refused;
  // The cells are simple elements: the grid answers for them by their ids.
  return IsSelf(Child) ? E_INVALIDARG : S_FALSE;
}

HRESULT TGridAccessible::get_accName(VARIANT Child, BSTR* Name) {
  if (Name) *Name = nullptr;
  if (const HRESULT Refused = Refusal(Name, Child)) return Refused;
  if (IsSelf(Child)) return ReturnText(WideFromUtf8(drill::layout::GridAccessibleName), Name);
  const TCell Cell = CellOf(Child.lVal);
  // GridCellName takes and returns UTF-8, so the cell's text is converted there and back.
  const std::string Shown = Utf8FromWide(*Grid->CellText(Cell.Col, Cell.Row));
  return ReturnText(WideFromUtf8(drill::layout::GridCellName(Shown).c_str()), Name);
}

HRESULT TGridAccessible::get_accValue(VARIANT Child, BSTR* Value) {
  if (Value) *Value = nullptr;
  if (const HRESULT Refused = Refusal(Value, Child)) return Refused;
  // A cell's character is already its name, so neither the grid nor a cell has a value to give.
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT TGridAccessible::get_accDescription(VARIANT Child, BSTR* Description) {
  if (Description) *Description = nullptr;
  if (const HRESULT Refused = Refusal(Description, Child)) return Refused;
  if (IsSelf(Child)) return S_FALSE;
  const TCell Cell = CellOf(Child.lVal);
  return ReturnText(WideFromUtf8(drill::layout::GridCellDescription(Cell.Col, Cell.Row).c_str()), Description);
}

HRESULT TGridAccessible::get_accRole(VARIANT Child, VARIANT* Role) {
  SetEmpty(Role);
  if (const HRESULT Refused = Refusal(Role, Child)) return Refused;
  // SetChild serves for any long in a VARIANT: here a role, in get_accState the flags.
  SetChild(Role, IsSelf(Child) ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_CELL);
  return S_OK;
}

HRESULT TGridAccessible::get_accState(VARIANT Child, VARIANT* State) {
  SetEmpty(State);
  if (const HRESULT Refused = Refusal(State, Child)) return Refused;
  long Flags = 0;
  if (!IsWindowVisible(Window)) Flags |= STATE_SYSTEM_INVISIBLE;
  if (!IsWindowEnabled(Window)) Flags |= STATE_SYSTEM_UNAVAILABLE;
  if (IsSelf(Child)) {
    if (Shown()) Flags |= STATE_SYSTEM_FOCUSABLE;
    if (Focused()) Flags |= STATE_SYSTEM_FOCUSED;
  } else {
    const TCell Cell = CellOf(Child.lVal);
    const drill::grid::TGridCursor& View = Grid->Cursor;
    // Both ends are inclusive: the last shown column and row still count as in view.
    const bool InView = Cell.Col >= View.LeftCol() && Cell.Col <= View.LastShownCol() &&
                        Cell.Row >= View.TopRow() && Cell.Row <= View.LastShownRow();
    if (!InView) Flags |= STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_INVISIBLE;
    if (Shown()) Flags |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    // The current cell stays selected when the keyboard goes elsewhere, and is focused only while
    // the grid has it.
    if (Shown() && Cell == View.Current()) Flags |= STATE_SYSTEM_SELECTED;
    if (Focused() && Cell == View.Current()) Flags |= STATE_SYSTEM_FOCUSED;
  }
  SetChild(State, Flags);
  return S_OK;
}

HRESULT TGridAccessible::get_accFocus(VARIANT* Focus) {
  SetEmpty(Focus);
  if (const HRESULT Refused = Refusal(Focus, SelfChild())) return Refused;
  // A hidden or disabled grid points nowhere, so that nothing leads a reader to it on the result screen.
  if (!Focused()) return S_FALSE;
  // The window holds the keyboard, but the answer is the current cell, so that a reader speaks the
  // cell and not the whole table.
  SetChild(Focus, ChildId(*Grid, Grid->Cursor.Current()));
  return S_OK;
}

HRESULT TGridAccessible::get_accSelection(VARIANT* Selection) {
  SetEmpty(Selection);
  if (const HRESULT Refused = Refusal(Selection, SelfChild())) return Refused;
  // Unlike the focus, the selection is reported without the keyboard being in the grid.
  if (!Shown()) return S_FALSE;
  SetChild(Selection, ChildId(*Grid, Grid->Cursor.Current()));
  return S_OK;
}

HRESULT TGridAccessible::accSelect(long Flags, VARIANT Child) {
  // There is no output pointer to check here, so this takes its place.
  if (const HRESULT Refused = Refusal(this, Child)) return Refused;
  constexpr long Moves = SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION;
  // At least one of the two flags and no other. TAKEFOCUS with ADDSELECTION is 1 | 8 = 9, which
  // leaves 8 outside the mask and is refused. Either flag alone moves the current cell.
  if (IsSelf(Child) || (Flags & ~Moves) != 0 || (Flags & Moves) == 0) return E_INVALIDARG;
  if (!Shown()) return E_FAIL;
  // As a click does: the selection event first, then the grid takes the keyboard.
  Grid->MoveCurrent(CellOf(Child.lVal));
  if (Flags & SELFLAG_TAKEFOCUS) SetFocus(Window);
  return S_OK;
}

HRESULT TGridAccessible::accLocation(long* Left, long* Top, long* Width, long* Height, VARIANT Child) {
  // Checked ahead of Refusal, because the next line writes through all four pointers.
  if (!Left || !Top || !Width || !Height) return E_POINTER;
  *Left = *Top = *Width = *Height = 0;
  if (const HRESULT Refused = Refusal(Left, Child)) return Refused;
  RECT Box{};
  if (IsSelf(Child)) {
    GetWindowRect(Window, &Box);
  } else {
    const TCell Cell = CellOf(Child.lVal);
    // The cursor gives client coordinates, while MSAA wants the screen's. The box has the full
    // cell size and is not clipped to the window.
    POINT Corner{Grid->Cursor.CellLeft(Cell.Col), Grid->Cursor.CellTop(Cell.Row)};
    ClientToScreen(Window, &Corner);
    Box = {Corner.x, Corner.y, Corner.x + Grid->ColWidth, Corner.y + Grid->RowHeight};
  }
  *Left = Box.left;
  *Top = Box.top;
  *Width = Box.right - Box.left;
  *Height = Box.bottom - Box.top;
  return S_OK;
}

HRESULT TGridAccessible::accNavigate(long Direction, VARIANT Start, VARIANT* End) {
  SetEmpty(End);
  if (const HRESULT Refused = Refusal(End, Start)) return Refused;
  const long Last = ChildCount();
  // Zero stands for nowhere to go and ends in S_FALSE, as does a direction not handled here.
  long Target = 0;
  if (IsSelf(Start)) {
    if (Direction == NAVDIR_FIRSTCHILD) Target = 1;
    if (Direction == NAVDIR_LASTCHILD) Target = Last;
  } else {
    const long Id = Start.lVal;
    const long Cols = Grid->ColCount;
    const TCell Cell = CellOf(Id);
    // In a grid of 5 columns and 3 rows, NEXT from 5 wraps to 6 but RIGHT from 5 stops. DOWN from
    // 11 would be 16, past the last id 15, and UP from 5 has no row above. PREVIOUS from 1 gives 0
    // by itself.
    switch (Direction) {
      case NAVDIR_NEXT: Target = Id < Last ? Id + 1 : 0; break;
      case NAVDIR_PREVIOUS: Target = Id - 1; break;
      case NAVDIR_RIGHT: Target = Cell.Col + 1 < Cols ? Id + 1 : 0; break;
      case NAVDIR_LEFT: Target = Cell.Col > 0 ? Id - 1 : 0; break;
      case NAVDIR_DOWN: Target = Id + Cols <= Last ? Id + Cols : 0; break;
      case NAVDIR_UP: Target = Id > Cols ? Id - Cols : 0; break;
      default: break;
    }
  }
  if (Target <= 0) return S_FALSE;
  SetChild(End, Target);
  return S_OK;
}

HRESULT TGridAccessible::accHitTest(long X, long Y, VARIANT* Child) {
  SetEmpty(Child);
  if (const HRESULT Refused = Refusal(Child, SelfChild())) return Refused;
  // Only visibility counts here: a disabled grid can still be found under the pointer.
  if (!IsWindowVisible(Window)) return S_FALSE;
  POINT At{X, Y};
  ScreenToClient(Window, &At);
  RECT Client{};
  GetClientRect(Window, &Client);
  if (!PtInRect(&Client, At)) {
    RECT Outline{};
    GetWindowRect(Window, &Outline);
    if (!PtInRect(&Outline, POINT{X, Y})) return S_FALSE;
    SetChild(Child, CHILDID_SELF);  // on the border
    return S_OK;
  }
  const auto Cell = Grid->Cursor.CellAt(At.x, At.y);
  // Client area that no cell covers belongs to the grid itself.
  SetChild(Child, Cell ? ChildId(*Grid, *Cell) : CHILDID_SELF);
  return S_OK;
}
