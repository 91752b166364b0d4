// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

// A control's accessible object as a screen reader holds it from another process: asked for by the control's
// window and OBJID_CLIENT (Wine offers no OBJID_WINDOW object), read property by property.
class TAccessibleReader {
 public:
  explicit TAccessibleReader(HWND Window);
  TAccessibleReader(const TAccessibleReader&) = delete;
  TAccessibleReader& operator=(const TAccessibleReader&) = delete;
  ~TAccessibleReader();

  std::wstring Name(long Child = CHILDID_SELF) const;
  std::wstring Description(long Child = CHILDID_SELF) const;
  std::wstring Value(long Child = CHILDID_SELF) const;
  long Role(long Child = CHILDID_SELF) const;
  long State(long Child = CHILDID_SELF) const;
  RECT Location(long Child = CHILDID_SELF) const;  // left, top, right, bottom on the screen
  long ChildCount() const;
  // The ids of the children as AccessibleChildren gives them; every one must be a simple element.
  std::vector<long> Children() const;
  // VT_EMPTY as -1.
  long Focus() const;
  long HitTest(POINT Screen) const;
  // The child accNavigate leads to from Start; none as -1.
  long Navigate(long Direction, long Start) const;

  // The raw answer to get_accName for any variant, to see what a bad request gets.
  HRESULT AskName(const VARIANT& Child) const;
  HRESULT AskChild(long Child) const;
  HRESULT AskLocation(long Child) const;
  HRESULT AskNavigate(long Direction, long Start) const;
  HRESULT AskSelect(long Flags, long Child) const;

 private:
  long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*Get)(VARIANT, VARIANT*), long Child, const char* What) const;

  IAccessible* Object = nullptr;
  HWND Window;
};

std::string StateText(long State);
