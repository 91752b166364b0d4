// SPDX-License-Identifier: MIT
#include "control_accessible.h"

#include "win32_text.h"

namespace {

// Answers MSAA's questions about one window from two sources: the fixed Speech given at
// construction, and the window's own caption, style, focus and rectangle, read anew at each call.
// A query first clears what it returns, then lets Refusal turn the call down, and only then writes
// an answer. So a caller that ignores the result code still finds an empty value rather than a
// stale one.
void SetLong(VARIANT* Out, long Value) {
  Out->vt = VT_I4;
  Out->lVal = Value;
}

}  // namespace

std::wstring TControlAccessible::Text() const {
  // The length leaves out the terminating zero, hence one more. GetWindowTextW returns what it
  // really copied, and the text is cut to that: a caption of 4 letters takes a buffer of 5 and
  // ends as 4. A failure returns 0 and gives an empty text.
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return Text;
}

HRESULT TControlAccessible::get_accChild(VARIANT Child, IDispatch** Object) {
  if (Object) *Object = nullptr;
  if (const HRESULT Refused = Refusal(Object, Child)) return Refused;
  // Even an accepted child id leads to no separate object, so Object stays null.
  return E_INVALIDARG;
}

HRESULT TControlAccessible::get_accName(VARIANT Child, BSTR* Name) {
  if (Name) *Name = nullptr;
  if (const HRESULT Refused = Refusal(Name, Child)) return Refused;
  // A name in Speech wins over the caption; the caption is read at each call, so a changed label
  // needs no notice here.
  return ReturnText(Speech.Name ? WideFromUtf8(Speech.Name) : Text(), Name);
}

HRESULT TControlAccessible::get_accValue(VARIANT Child, BSTR* Value) {
  if (Value) *Value = nullptr;
  if (const HRESULT Refused = Refusal(Value, Child)) return Refused;
  // A plain label has neither flag: its text is already its name and is not offered a second time
  // as a value.
  if (!Speech.TextIsValue && !Speech.Editable) return DISP_E_MEMBERNOTFOUND;
  return ReturnText(Text(), Value);
}

HRESULT TControlAccessible::get_accDescription(VARIANT Child, BSTR* Description) {
  if (Description) *Description = nullptr;
  if (const HRESULT Refused = Refusal(Description, Child)) return Refused;
  return Speech.Description ? ReturnText(WideFromUtf8(Speech.Description), Description) : S_FALSE;
}

HRESULT TControlAccessible::get_accRole(VARIANT Child, VARIANT* Role) {
  SetEmpty(Role);
  if (const HRESULT Refused = Refusal(Role, Child)) return Refused;
  SetLong(Role, Speech.Role);
  return S_OK;
}

HRESULT TControlAccessible::get_accState(VARIANT Child, VARIANT* State) {
  SetEmpty(State);
  if (const HRESULT Refused = Refusal(State, Child)) return Refused;
  // Editable outweighs TextIsValue: with both set the text is not reported as read-only.
  long Flags = Speech.TextIsValue && !Speech.Editable ? STATE_SYSTEM_READONLY : 0;
  // A text the keyboard reaches says so and whether it has the focus, without which NVDA drops its focus event.
  if (Speech.Editable || (GetWindowLongW(Window, GWL_STYLE) & WS_TABSTOP)) Flags |= STATE_SYSTEM_FOCUSABLE;
  // GetFocus knows only the focus of the calling thread, so this holds when the call runs on the
  // window's own thread.
  if (GetFocus() == Window) Flags |= STATE_SYSTEM_FOCUSED;
  // A label without a caption shows nothing.
  if (!IsWindowVisible(Window) || (!Speech.Name && GetWindowTextLengthW(Window) == 0)) Flags |= STATE_SYSTEM_INVISIBLE;
  SetLong(State, Flags);
  return S_OK;
}

HRESULT TControlAccessible::get_accFocus(VARIANT* Focus) {
  SetEmpty(Focus);
  if (const HRESULT Refused = Refusal(Focus, SelfChild())) return Refused;
  if (GetFocus() != Window) return S_FALSE;
  SetLong(Focus, CHILDID_SELF);
  return S_OK;
}

HRESULT TControlAccessible::get_accSelection(VARIANT* Selection) {
  SetEmpty(Selection);
  if (const HRESULT Refused = Refusal(Selection, SelfChild())) return Refused;
  return S_FALSE;
}

HRESULT TControlAccessible::accSelect(long, VARIANT Child) {
  // There is no out parameter to check, so this stands in as a pointer that is not null.
  if (const HRESULT Refused = Refusal(this, Child)) return Refused;
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT TControlAccessible::accLocation(long* Left, long* Top, long* Width, long* Height, VARIANT Child) {
  if (!Left || !Top || !Width || !Height) return E_POINTER;
  *Left = *Top = *Width = *Height = 0;
  if (const HRESULT Refused = Refusal(Left, Child)) return Refused;
  RECT Box{};
  // MSAA wants screen coordinates, which GetWindowRect gives. Right and bottom lie just outside
  // the window, so 100 to 340 is a width of 240.
  GetWindowRect(Window, &Box);
  *Left = Box.left;
  *Top = Box.top;
  *Width = Box.right - Box.left;
  *Height = Box.bottom - Box.top;
  return S_OK;
}

HRESULT TControlAccessible::accNavigate(long, VARIANT Start, VARIANT* End) {
  SetEmpty(End);
  if (const HRESULT Refused = Refusal(End, Start)) return Refused;
  return S_FALSE;
}

HRESULT TControlAccessible::accHitTest(long X, long Y, VARIANT* Child) {
  SetEmpty(Child);
  if (const HRESULT Refused = Refusal(Child, SelfChild())) return Refused;
  RECT Box{};
  GetWindowRect(Window, &Box);
  // PtInRect leaves out the right and bottom edges: in a box from 100 to 340, X of 339 is a hit
  // and 340 is not.
  if (!IsWindowVisible(Window) || !PtInRect(&Box, POINT{X, Y})) return S_FALSE;
  SetLong(Child, CHILDID_SELF);
  return S_OK;
}
