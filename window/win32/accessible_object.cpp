// SPDX-License-Identifier: MIT
#include "accessible_object.h"

#include "ole_library.h"

// Gives the answers that the window's accessible objects have in common. Window is the switch they
// share: once Disconnect has cleared it, Answer returns 0 and the property calls fail. A property
// getter first empties its outputs, then lets Refusal check the pointer, the window and the child,
// and only then gives its own answer, S_FALSE for a property that no object has.
LRESULT TAccessibleObject::Answer(WPARAM WParam) {
  if (!Window) return 0;
  return ole::LresultFromObject(IID_IAccessible, WParam, static_cast<IAccessible*>(this));
}

void TAccessibleObject::Disconnect() {
  if (!Window) return;
  // Cleared before the rest, so that a call arriving meanwhile is already refused and a second
  // Disconnect does nothing. The caller must hold its own reference throughout, since the stubs
  // give theirs up below.
  Window = nullptr;
  OnDisconnect();
  // The stubs that hand this object to other processes let go of it; their proxies then answer RPC_E_DISCONNECTED.
  ole::CoDisconnectObject(static_cast<IAccessible*>(this));
}

HRESULT TAccessibleObject::QueryInterface(REFIID Id, void** Object) {
  if (!Object) return E_POINTER;
  if (IsEqualIID(Id, IID_IUnknown) || IsEqualIID(Id, IID_IDispatch) || IsEqualIID(Id, IID_IAccessible)) {
    *Object = static_cast<IAccessible*>(this);
    // The pointer handed out carries a reference that the caller must release.
    AddRef();
    return S_OK;
  }
  *Object = nullptr;
  return E_NOINTERFACE;
}

ULONG TAccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&References)); }

ULONG TAccessibleObject::Release() {
  // The count starts at 1 for the creator: if a screen reader holds one more, the creator's
  // release leaves 1 and the object lives on. The result is kept in a local because the member is
  // gone after the delete.
  const LONG Left = InterlockedDecrement(&References);
  if (Left == 0) delete this;
  return static_cast<ULONG>(Left);
}

// Zero means no type information, in keeping with GetIDsOfNames and Invoke, which are not
// implemented.
HRESULT TAccessibleObject::GetTypeInfoCount(UINT* Count) {
  if (!Count) return E_POINTER;
  *Count = 0;
  return S_OK;
}

HRESULT TAccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo** Info) {
  if (Info) *Info = nullptr;
  return E_NOTIMPL;
}

HRESULT TAccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT TAccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

HRESULT TAccessibleObject::get_accHelp(VARIANT Child, BSTR* Help) {
  if (Help) *Help = nullptr;
  // S_OK is 0, so this returns only when Refusal has an error to give.
  if (const HRESULT Refused = Refusal(Help, Child)) return Refused;
  return S_FALSE;
}

HRESULT TAccessibleObject::get_accHelpTopic(BSTR* File, VARIANT Child, long* Topic) {
  if (File) *File = nullptr;
  if (Topic) *Topic = 0;
  // File alone is required; a null Topic is accepted.
  if (const HRESULT Refused = Refusal(File, Child)) return Refused;
  return S_FALSE;
}

HRESULT TAccessibleObject::get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut) {
  if (Shortcut) *Shortcut = nullptr;
  if (const HRESULT Refused = Refusal(Shortcut, Child)) return Refused;
  return S_FALSE;
}

HRESULT TAccessibleObject::get_accDefaultAction(VARIANT Child, BSTR* Action) {
  if (Action) *Action = nullptr;
  if (const HRESULT Refused = Refusal(Action, Child)) return Refused;
  return S_FALSE;
}

HRESULT TAccessibleObject::accDoDefaultAction(VARIANT Child) {
  // There is no out pointer to check here, so this stands in as one that is never null.
  if (const HRESULT Refused = Refusal(this, Child)) return Refused;
  return DISP_E_MEMBERNOTFOUND;
}

// Nothing of the window is renamed or rewritten by a screen reader.
HRESULT TAccessibleObject::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT TAccessibleObject::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

// With three children the ids 0 to 3 pass, 0 being the object itself; -1, 4 and a variant of
// another type do not.
bool TAccessibleObject::IsKnownChild(const VARIANT& Child) const {
  return Child.vt == VT_I4 && Child.lVal >= CHILDID_SELF && Child.lVal <= ChildCount();
}

// Out must not be null: it is written unchecked, so callers test it first. The caller owns the
// string returned.
HRESULT TAccessibleObject::ReturnText(const std::wstring& Text, BSTR* Out) {
  if (Text.empty()) {
    *Out = nullptr;
    return S_FALSE;
  }
  *Out = ole::SysAllocStringLen(Text.data(), static_cast<UINT>(Text.size()));
  return *Out ? S_OK : E_OUTOFMEMORY;
}

HRESULT TAccessibleObject::get_accParent(IDispatch** Parent) {
  if (!Parent) return E_POINTER;
  *Parent = nullptr;
  if (!Window) return RPC_E_DISCONNECTED;
  return ole::AccessibleObjectFromWindow(Window, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                         reinterpret_cast<void**>(Parent));
}

HRESULT TAccessibleObject::get_accChildCount(long* Count) {
  if (!Count) return E_POINTER;
  *Count = 0;
  // The count is already 0 here, so a refused call still leaves a defined value.
  if (!Window) return RPC_E_DISCONNECTED;
  *Count = ChildCount();
  return S_OK;
}

HRESULT TAccessibleObject::Refusal(const void* Out, const VARIANT& Child) const {
  if (!Out) return E_POINTER;
  // Tested before the child, because IsKnownChild calls the virtual ChildCount, which an override
  // may take from the window.
  if (!Window) return RPC_E_DISCONNECTED;
  if (!IsKnownChild(Child)) return E_INVALIDARG;
  return S_OK;
}
