// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "accessible_object.h"
#include "dpi_scale.h"
#include "grid_cursor.h"

// A grid of text cells that the program writes and the student only points at, as a window class of its own. It
// never edits a cell: a typed character is reported through OnKeyPress as its Windows-1251 code (Esc as 27), and a
// character the code page lacks is dropped. Arrow keys, Home, End, the page keys, the wheel and clicks move the
// current cell, reporting it through OnSelectCell first; the grid scrolls by whole cells to keep it in view and has
// no scroll bars.
class TStringGrid {
 public:
  struct TLook {
    HFONT Font;
    COLORREF Background;
    COLORREF Text;
  };

  static void Register(HINSTANCE Instance);

  // The cell size is in the layout's pixels, which the scale turns into the screen's.
  TStringGrid(HWND Parent, int Id, int ColCount, int RowCount, int ColWidth, int RowHeight, TLook Look,
              TDpiScale Scale);
  TStringGrid(const TStringGrid&) = delete;
  TStringGrid& operator=(const TStringGrid&) = delete;
  ~TStringGrid();

  HWND Handle() const { return Window; }
  void SetCell(int ACol, int ARow, const std::wstring& Text);
  // For a screen of another resolution: the cells, their text and the focus mark scale, with a font to match.
  void SetScale(TDpiScale NewScale, HFONT Font);

  std::function<void(int ACol, int ARow, bool& CanSelect)> OnSelectCell;
  std::function<void(std::uint8_t Key)> OnKeyPress;

 private:
  template <class T>
  friend LRESULT CALLBACK ObjectWindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
  friend class TGridAccessible;
  LRESULT OnMessage(UINT Message, WPARAM WParam, LPARAM LParam);
  void Paint();
  void PaintCells(HDC Dc, const RECT& Client);
  bool MoveKey(WPARAM Key);
  void Click(int X, int Y);
  void Wheel(int Delta);
  void MoveCurrent(drill::grid::TCell Cell);
  void InvalidateCell(int ACol, int ARow);
  void TellReader(DWORD Event, drill::grid::TCell Cell) const;
  const std::wstring* CellText(int ACol, int ARow) const;

  HWND Window = nullptr;
  const int ColCount;
  const int RowCount;
  const int LayoutColWidth;
  const int LayoutRowHeight;
  TDpiScale Scale;
  int ColWidth;
  int RowHeight;
  drill::grid::TGridCursor Cursor;
  std::vector<std::wstring> Cells;
  TLook Look;
  HBRUSH BackgroundBrush;
  TAccessibleSlot Accessible;
  // While a typed character is handled: every cell the engine writes then is the student's answer, read out even
  // when it shows what it showed before.
  bool Typing = false;
};
