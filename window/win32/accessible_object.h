// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>

#include "ole_library.h"

// What every accessible object of the window shares: reference counting, an IDispatch that offers no type
// information, the properties none of them has, and being cut off from its window. A screen reader may keep an
// object longer than the window lives; once the window goes, Disconnect() drops every remote reference and each
// later call answers RPC_E_DISCONNECTED, so nothing touches what the window owned.
class TAccessibleObject : public IAccessible {
 public:
  TAccessibleObject(const TAccessibleObject&) = delete;
  TAccessibleObject& operator=(const TAccessibleObject&) = delete;

  // The answer to WM_GETOBJECT for the window's client area.
  LRESULT Answer(WPARAM WParam);
  void Disconnect();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** Info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

  // The parent is the window's own object; the children are simple elements, as many as ChildCount() says.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* Count) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR* Help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT Child, long* Topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override;

 protected:
  explicit TAccessibleObject(HWND Window) : Window(Window) {}
  virtual ~TAccessibleObject() = default;
  // Called once, when the window goes: let go of whatever came from it.
  virtual void OnDisconnect() {}
  // The number of children, each a simple element named by its id 1..count; the object itself is CHILDID_SELF.
  virtual long ChildCount() const { return 0; }
  // Whether the id names this object or one of its children.
  bool IsKnownChild(const VARIANT& Child) const;
  static bool IsSelf(const VARIANT& Child) { return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF; }
  static void SetEmpty(VARIANT* Out) {
    if (Out) Out->vt = VT_EMPTY;
  }
  static VARIANT SelfChild() {
    VARIANT Self;
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    return Self;
  }
  // S_FALSE and no text for the empty one, as an object without the property answers.
  static HRESULT ReturnText(const std::wstring& Text, BSTR* Out);
  // S_OK when a call may go on; otherwise its answer: a null out pointer, the window gone, an unknown child.
  HRESULT Refusal(const void* Out, const VARIANT& Child) const;

  // Null once disconnected.
  HWND Window;

 private:
  LONG References = 1;
};

// Holds a window's accessible object: made when a screen reader first asks for it, and disconnected and let go when
// the window goes. The object lives in the thread's COM apartment, entered then and left with it, each slot
// balancing its own CoInitializeEx: entered at start, the apartment would cost a twentieth of the start under Wine.
// Without the libraries the window answers as one without an object of its own.
class TAccessibleSlot {
 public:
  TAccessibleSlot() = default;
  TAccessibleSlot(const TAccessibleSlot&) = delete;
  TAccessibleSlot& operator=(const TAccessibleSlot&) = delete;
  ~TAccessibleSlot() { Disconnect(); }

  template <class TMake>
  LRESULT Answer(WPARAM WParam, TMake Make) {
    if (!Object) {
      if (!ole::Loaded()) return 0;
      InApartment = SUCCEEDED(ole::CoInitializeEx(COINIT_APARTMENTTHREADED));
      Object = Make();
    }
    return Object->Answer(WParam);
  }
  void Disconnect() {
    if (!Object) return;
    Object->Disconnect();
    Object->Release();
    Object = nullptr;
    if (InApartment) ole::CoUninitialize();
    InApartment = false;
  }

 private:
  TAccessibleObject* Object = nullptr;
  bool InApartment = false;
};

// Whether a WM_GETOBJECT asks for the client area's object, the one a window answers itself.
inline bool AsksForClient(LPARAM LParam) { return static_cast<LONG>(static_cast<DWORD>(LParam)) == OBJID_CLIENT; }
