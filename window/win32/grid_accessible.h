// SPDX-License-Identifier: MIT
#pragma once

#include "accessible_object.h"
#include "grid_cursor.h"

class TStringGrid;

// StringGrid1 as a screen reader sees it through MSAA: a table named as the layout names it, whose children are its
// cells as simple elements, numbered row by row from 1. A cell is named by its character (a space by a word) and
// described by its row and column; the current cell is the selected one and, while the grid has the keyboard focus, the focused one.
class TGridAccessible final : public TAccessibleObject {
 public:
  explicit TGridAccessible(TStringGrid* Grid);

  static long ChildId(const TStringGrid& Grid, drill::grid::TCell Cell);

  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selection) override;
  HRESULT STDMETHODCALLTYPE accSelect(long Flags, VARIANT Child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* Left, long* Top, long* Width, long* Height, VARIANT Child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long Direction, VARIANT Start, VARIANT* End) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long X, long Y, VARIANT* Child) override;

 private:
  void OnDisconnect() override { Grid = nullptr; }
  long ChildCount() const override;
  drill::grid::TCell CellOf(long Id) const;
  // Whether the grid is there for the student: shown, enabled, and with the keyboard focus.
  bool Shown() const;
  bool Focused() const;

  TStringGrid* Grid;
};
