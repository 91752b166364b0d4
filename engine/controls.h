// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The window operations the engine performs. A front end implements them over its toolkit and connects itself
// before the window is shown; every text crossing here is Windows-1251.
namespace drill {

constexpr int GridColumns = 40;
constexpr int GridRows = 20;
// The whole cells the grid shows at its size in the window's own layout without scrolling: 550 x 400 pixels less a
// border line on each side, in cells of 20 x 24. The grid has no scroll bar, so a character past them would be out
// of the pupil's sight until the current cell is moved there: for a set with longer programs the grid grows.
constexpr int GridColumnsInView = 27;
constexpr int GridRowsInView = 16;

enum class TControl { Label1, Label2, Label3, Label4, Label5, StringGrid1, Memo1 };

class TFormControls {
 public:
  virtual ~TFormControls() = default;

  // Shown at once; the empty text leaves the cell blank. Columns 0..39, rows 0..19.
  virtual void SetCellText(int ACol, int ARow, const std::string& Text) = 0;
  // The grid is redrawn before the call returns.
  virtual void RepaintGrid() = 0;
  // A hidden control is not drawn and takes no input.
  virtual void SetVisible(TControl Control, bool Visible) = 0;
  virtual bool IsHelpVisible() const = 0;
  // From then on the grid takes no key and no click.
  virtual void DisableGrid() = 0;
  // Left and top in the client area, in pixels.
  virtual void MoveLabel(TControl Label, int Left, int Top) = 0;
  // The label shows the text and resizes itself to it.
  virtual void SetCaption(TControl Label, const std::string& Caption) = 0;
  // True starts the pause timer Timer1 and false stops it; enabling it while enabled does not restart it.
  virtual void SetTimer1Enabled(bool Enabled) = 0;
};

void ConnectWindow(TFormControls* Window);
TFormControls& Window();

}  // namespace drill
