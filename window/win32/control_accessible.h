// SPDX-License-Identifier: MIT
#pragma once

#include "accessible_object.h"

// What a screen reader is told of a label, the help or a field, beyond what the system knows of a static or an edit.
struct TControlSpeech {
  long Role;
  // UTF-8; none for a label, which is named by its caption.
  const char* Name;
  const char* Description;
  // The help offers its text as its value, as a read-only text field does.
  bool TextIsValue;
  // A field the keyboard types into: focusable, and focused while it has the keyboard, its text its value.
  bool Editable = false;
};

// A label or the help as MSAA presents it: a label is named by its caption, and an empty or hidden one is invisible,
// so that a reader passes it by.
class TControlAccessible final : public TAccessibleObject {
 public:
  TControlAccessible(HWND Control, TControlSpeech Speech) : TAccessibleObject(Control), Speech(Speech) {}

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
  std::wstring Text() const;

  const TControlSpeech Speech;
};
