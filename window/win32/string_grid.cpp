// SPDX-License-Identifier: MIT
#include "string_grid.h"

#include <windowsx.h>

#include "automation.h"
#include "grid_accessible.h"
#include "object_window_proc.h"
#include "win32_text.h"

using drill::grid::TCell;
using drill::grid::TMove;

namespace {
// The gap between a cell's left and top edges and its text, in pixels of the layout; painting
// scales it, so at 192 dpi it is 4.
constexpr int TextInset = 2;
// Tells a screen reader of the current cell once the system has told it of the grid taking the focus.
constexpr UINT TellFocusedCell = WM_APP + 1;

// The column goes in the low word and the row in the high one: column 3 of row 2 is 0x00020003.
LRESULT PackCell(TCell Cell) { return MAKELRESULT(Cell.Col, Cell.Row); }
}  // namespace

// Has to run before the first grid is constructed, since CreateWindowExW finds the class by its
// name.
void TStringGrid::Register(HINSTANCE Instance) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof Class;
  Class.style = CS_DBLCLKS;
  Class.lpfnWndProc = ObjectWindowProc<TStringGrid>;
  Class.hInstance = Instance;
  Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  Class.lpszClassName = automation::GridClass;
  RegisterClassExW(&Class);
}

// The cell size comes in pixels of the layout and is kept beside the scaled one. Cursor is given
// the scaled members through this->, as the plain names mean the unscaled parameters here.
TStringGrid::TStringGrid(HWND Parent, int Id, int ColCount, int RowCount, int ColWidth, int RowHeight, TLook Look,
                         TDpiScale Scale)
    : ColCount(ColCount),
      RowCount(RowCount),
      LayoutColWidth(ColWidth),
      LayoutRowHeight(RowHeight),
      Scale(Scale),
      ColWidth(Scale(ColWidth)),
      RowHeight(Scale(RowHeight)),
      Cursor(ColCount, RowCount, this->ColWidth, this->RowHeight),
      Cells(static_cast<std::size_t>(ColCount * RowCount)),
      Look(Look),
      BackgroundBrush(CreateSolidBrush(Look.Background)) {
  // The result is not needed: ObjectWindowProc stores the handle in Window while this call runs.
  // Messages already reach OnMessage then, so the window is made after every member is ready. It
  // starts with no size and shows nothing until it is given a place.
  CreateWindowExW(0, automation::GridClass, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_CLIPSIBLINGS,
                  0, 0, 0, 0, Parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                  reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Parent, GWLP_HINSTANCE)), this);
}

// Window is null if the window went first, for example with its parent; then only the brush is
// left to free.
TStringGrid::~TStringGrid() {
  if (Window) {
    // With the link to the object cut, the messages DestroyWindow sends go to DefWindowProcW and
    // not to an object that is being destroyed.
    SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
    DestroyWindow(Window);
  }
  DeleteObject(BackgroundBrush);
}

void TStringGrid::SetCell(int ACol, int ARow, const std::wstring& Text) {
  if (ACol < 0 || ACol >= ColCount || ARow < 0 || ARow >= RowCount) return;
  // Cells are stored row by row: with 10 columns, column 3 of row 2 is element 23.
  std::wstring& Cell = Cells[static_cast<std::size_t>(ARow * ColCount + ACol)];
  // An unchanged text needs no repaint and no event, except during a key press: typing the letter
  // a cell already holds must still be announced.
  if (Cell == Text && !Typing) return;
  Cell = Text;
  InvalidateCell(ACol, ARow);
  TellReader(EVENT_OBJECT_NAMECHANGE, {ACol, ARow});
}

// Sizes are worked out from the layout's and not from the last scaled ones, so rounding does not
// add up over several changes. The font stays the caller's: the grid selects it but does not
// delete it.
void TStringGrid::SetScale(TDpiScale NewScale, HFONT Font) {
  Scale = NewScale;
  ColWidth = Scale(LayoutColWidth);
  RowHeight = Scale(LayoutRowHeight);
  Cursor.SetCellSize(ColWidth, RowHeight);
  Look.Font = Font;
  InvalidateRect(Window, nullptr, FALSE);
}

// Null for a cell outside the grid; otherwise a pointer into the grid's own storage, whose text a
// later SetCell changes.
const std::wstring* TStringGrid::CellText(int ACol, int ARow) const {
  if (ACol < 0 || ACol >= ColCount || ARow < 0 || ARow >= RowCount) return nullptr;
  return &Cells[static_cast<std::size_t>(ARow * ColCount + ACol)];
}

LRESULT TStringGrid::OnMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers every pixel
    case WM_SIZE:
      Cursor.SetViewSize(LOWORD(LParam), HIWORD(LParam));
      InvalidateRect(Window, nullptr, FALSE);
      return 0;
    case TellFocusedCell:
      // The message was posted, so the focus may have moved on before it arrives.
      if (GetFocus() == Window) TellReader(EVENT_OBJECT_FOCUS, Cursor.Current());
      return 0;
    case WM_SETFOCUS:
      PostMessageW(Window, TellFocusedCell, 0, 0);
      [[fallthrough]];
    case WM_KILLFOCUS:
    case WM_ENABLE:
      // Only the current cell looks different with and without the focus, so it alone is
      // repainted.
      InvalidateCell(Cursor.Current().Col, Cursor.Current().Row);
      return 0;
    case WM_GETDLGCODE:
      // Keeps a dialog's message loop from taking the arrows and letters for itself; Tab is not
      // asked for and still moves between controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      if (MoveKey(WParam)) return 0;
      break;
    case WM_CHAR:
      // Esc arrives here as 27 from the message loop's translation of its key; Alt with a letter is WM_SYSCHAR.
      if (IsWindowEnabled(Window) && OnKeyPress)
        if (const auto Code = Windows1251OfUnit(static_cast<wchar_t>(WParam))) {
          // Holds just while the handler runs, so that a SetCell made from it reports even an
          // unchanged text.
          Typing = true;
          OnKeyPress(*Code);
          Typing = false;
        }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The focus comes first, because MoveCurrent tells the reader of the new cell only in a
      // focused grid.
      SetFocus(Window);
      Click(GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam));
      return 0;
    case WM_MOUSEWHEEL:
      Wheel(GET_WHEEL_DELTA_WPARAM(WParam));
      return 0;
    case automation::GridGetCurrentCell:
      return PackCell(Cursor.Current());
    case automation::GridSelectCell:
      MoveCurrent(Cursor.Clamped(static_cast<int>(WParam), static_cast<int>(LParam)));
      // The cell after the attempt: still the old one if the grid is disabled or OnSelectCell
      // refused.
      return PackCell(Cursor.Current());
    case automation::GridGetCellChar: {
      const std::wstring* Text = CellText(LOWORD(WParam), HIWORD(WParam));
      // -1 stands for a cell outside the grid as well as for a position past the end of its text.
      if (!Text || LParam < 0 || static_cast<std::size_t>(LParam) >= Text->size()) return -1;
      return (*Text)[static_cast<std::size_t>(LParam)];
    }
    case automation::GridGetTopLeft:
      return MAKELRESULT(Cursor.LeftCol(), Cursor.TopRow());
    case WM_GETOBJECT:
      if (AsksForClient(LParam)) return Accessible.Answer(WParam, [this] { return new TGridAccessible(this); });
      break;
    case WM_NCDESTROY:
      Accessible.Disconnect();
      Window = nullptr;
      break;
  }
  return DefWindowProcW(Window, Message, WParam, LParam);
}

void TStringGrid::Paint() {
  PAINTSTRUCT Paint;
  const HDC Screen = BeginPaint(Window, &Paint);
  RECT Client;
  GetClientRect(Window, &Client);
  // Drawn off screen first, so that a repaint does not flicker.
  const HDC Dc = CreateCompatibleDC(Screen);
  // Made to match the screen: a new memory DC holds a monochrome bitmap, and one compatible with
  // it would have no colours.
  const HBITMAP Bitmap = CreateCompatibleBitmap(Screen, Client.right, Client.bottom);
  const HGDIOBJ OldBitmap = SelectObject(Dc, Bitmap);
  PaintCells(Dc, Client);
  BitBlt(Screen, 0, 0, Client.right, Client.bottom, Dc, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while it is selected, so the old one goes back in first.
  SelectObject(Dc, OldBitmap);
  DeleteObject(Bitmap);
  DeleteDC(Dc);
  EndPaint(Window, &Paint);
}

void TStringGrid::PaintCells(HDC Dc, const RECT& Client) {
  // Also covers the room beside and below the last cells, which WM_ERASEBKGND leaves to painting.
  FillRect(Dc, &Client, BackgroundBrush);
  const HGDIOBJ OldFont = SelectObject(Dc, Look.Font);
  SetBkMode(Dc, TRANSPARENT);
  const bool Focused = GetFocus() == Window;
  const TCell Current = Cursor.Current();
  for (int ARow = Cursor.TopRow(); ARow <= Cursor.LastShownRow(); ++ARow) {
    for (int ACol = Cursor.LeftCol(); ACol <= Cursor.LastShownCol(); ++ACol) {
      const RECT Box{Cursor.CellLeft(ACol), Cursor.CellTop(ARow), Cursor.CellLeft(ACol) + ColWidth,
                     Cursor.CellTop(ARow) + RowHeight};
      // Like the classic grid: a focus mark while the grid has the focus, a highlight while it has not.
      const bool Highlighted = Current == TCell{ACol, ARow} && !Focused;
      if (Highlighted) FillRect(Dc, &Box, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(Dc, Highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : Look.Text);
      // Used without a null check, so the cursor's shown range has to stay inside the grid.
      const std::wstring& Text = *CellText(ACol, ARow);
      ExtTextOutW(Dc, Box.left + Scale(TextInset), Box.top + Scale(TextInset), ETO_CLIPPED, &Box, Text.c_str(),
                  static_cast<UINT>(Text.size()), nullptr);
    }
  }
  if (Focused) {
    RECT Box{Cursor.CellLeft(Current.Col), Cursor.CellTop(Current.Row),
             Cursor.CellLeft(Current.Col) + ColWidth, Cursor.CellTop(Current.Row) + RowHeight};
    SetTextColor(Dc, RGB(0, 0, 0));
    SetBkColor(Dc, RGB(255, 255, 255));
    // A dotted line as wide as a pixel of the layout, drawn ring by ring.
    for (int Ring = 0; Ring < Scale(1); ++Ring) {
      DrawFocusRect(Dc, &Box);
      // The next ring lies just inside this one: where Scale(1) is 2, two rings make a line two
      // pixels thick. DrawFocusRect inverts pixels, so a second call on the same box would wipe
      // the ring out.
      InflateRect(&Box, -1, -1);
    }
  }
  SelectObject(Dc, OldFont);
}

// True for every key of movement, even when the current cell cannot go further; other keys are
// left to DefWindowProcW. Ctrl matters only with Home and End.
bool TStringGrid::MoveKey(WPARAM Key) {
  const bool Ctrl = GetKeyState(VK_CONTROL) < 0;
  switch (Key) {
    case VK_LEFT: MoveCurrent(Cursor.Target(TMove::Left)); return true;
    case VK_RIGHT: MoveCurrent(Cursor.Target(TMove::Right)); return true;
    case VK_UP: MoveCurrent(Cursor.Target(TMove::Up)); return true;
    case VK_DOWN: MoveCurrent(Cursor.Target(TMove::Down)); return true;
    case VK_PRIOR: MoveCurrent(Cursor.Target(TMove::PageUp)); return true;
    case VK_NEXT: MoveCurrent(Cursor.Target(TMove::PageDown)); return true;
    case VK_HOME: MoveCurrent(Cursor.Target(Ctrl ? TMove::FirstCell : TMove::Home)); return true;
    case VK_END: MoveCurrent(Cursor.Target(Ctrl ? TMove::LastCell : TMove::End)); return true;
    default: return false;
  }
}

void TStringGrid::Click(int X, int Y) {
  if (const auto Cell = Cursor.CellAt(X, Y)) MoveCurrent(*Cell);
}

void TStringGrid::Wheel(int Delta) {
  // Whole rows to move, negative for up: -3 makes three steps up. The wheel moves the current
  // cell, and each step asks OnSelectCell anew.
  const int Rows = Cursor.TakeWheel(Delta);
  const TMove Step = Rows < 0 ? TMove::Up : TMove::Down;
  for (int I = 0; I < (Rows < 0 ? -Rows : Rows); ++I) MoveCurrent(Cursor.Target(Step));
}

// Keys, mouse, wheel and automation all change the current cell through here, so the checks, the
// repainting and the reader's event are the same for each.
void TStringGrid::MoveCurrent(TCell Cell) {
  // A disabled grid takes no input, whichever way it comes.
  if (Cell == Cursor.Current() || !IsWindowEnabled(Window)) return;
  bool CanSelect = true;
  // The handler refuses the move by clearing CanSelect; without a handler every move is allowed.
  if (OnSelectCell) OnSelectCell(Cell.Col, Cell.Row, CanSelect);
  if (!CanSelect) return;
  const int LeftCol = Cursor.LeftCol();
  const int TopRow = Cursor.TopRow();
  // Before SetCurrent, while the old cell's place is still reckoned with the scroll position on
  // the screen.
  InvalidateCell(Cursor.Current().Col, Cursor.Current().Row);
  Cursor.SetCurrent(Cell);
  // If the view scrolled, every cell has shifted and the whole window is repainted; otherwise the
  // old and the new cell are enough.
  if (LeftCol != Cursor.LeftCol() || TopRow != Cursor.TopRow())
    InvalidateRect(Window, nullptr, FALSE);
  else
    InvalidateCell(Cell.Col, Cell.Row);
  if (GetFocus() == Window) TellReader(EVENT_OBJECT_FOCUS, Cell);
}

// The box is reckoned from the present scroll position; for a cell outside the view it lies
// outside the window and nothing is repainted.
void TStringGrid::InvalidateCell(int ACol, int ARow) {
  const RECT Box{Cursor.CellLeft(ACol), Cursor.CellTop(ARow), Cursor.CellLeft(ACol) + ColWidth,
                 Cursor.CellTop(ARow) + RowHeight};
  InvalidateRect(Window, &Box, FALSE);
}

void TStringGrid::TellReader(DWORD Event, TCell Cell) const {
  NotifyWinEvent(Event, Window, OBJID_CLIENT, TGridAccessible::ChildId(*this, Cell));
}
