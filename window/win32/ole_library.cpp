// SPDX-License-Identifier: MIT
#include "ole_library.h"

namespace {

struct TFunctions {
  decltype(&::LresultFromObject) LresultFromObject = nullptr;
  decltype(&::AccessibleObjectFromWindow) AccessibleObjectFromWindow = nullptr;
  decltype(&::CoInitializeEx) CoInitializeEx = nullptr;
  decltype(&::CoUninitialize) CoUninitialize = nullptr;
  decltype(&::CoDisconnectObject) CoDisconnectObject = nullptr;
  decltype(&::SysAllocStringLen) SysAllocStringLen = nullptr;
  bool Complete = false;
};

template <class TFunction>
bool Find(HMODULE Library, const char* Name, TFunction& Function) {
  if (!Library) return false;
  // Through the generic function type, which every function pointer converts to and back without a warning.
  Function = reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(GetProcAddress(Library, Name)));
  return Function != nullptr;
}

TFunctions LoadFunctions() {
  TFunctions Found;
  const HMODULE Oleacc = LoadLibraryW(L"oleacc.dll");
  const HMODULE Ole32 = LoadLibraryW(L"ole32.dll");
  const HMODULE OleAut32 = LoadLibraryW(L"oleaut32.dll");
  Found.Complete = Find(Oleacc, "LresultFromObject", Found.LresultFromObject) &&
                   Find(Oleacc, "AccessibleObjectFromWindow", Found.AccessibleObjectFromWindow) &&
                   Find(Ole32, "CoInitializeEx", Found.CoInitializeEx) &&
                   Find(Ole32, "CoUninitialize", Found.CoUninitialize) &&
                   Find(Ole32, "CoDisconnectObject", Found.CoDisconnectObject) &&
                   Find(OleAut32, "SysAllocStringLen", Found.SysAllocStringLen);
  return Found;
}

// Loaded once, on the window thread, and kept to the end of the program: objects marshalled to other processes
// may be released by COM until then.
const TFunctions& Functions() {
  static const TFunctions Loaded = LoadFunctions();
  return Loaded;
}

}  // namespace

namespace ole {

bool Loaded() { return Functions().Complete; }

LRESULT LresultFromObject(REFIID Id, WPARAM WParam, IUnknown* Object) {
  return Functions().LresultFromObject(Id, WParam, Object);
}

HRESULT AccessibleObjectFromWindow(HWND Window, DWORD ObjectId, REFIID Id, void** Object) {
  return Functions().AccessibleObjectFromWindow(Window, ObjectId, Id, Object);
}

HRESULT CoInitializeEx(DWORD Model) { return Functions().CoInitializeEx(nullptr, Model); }

void CoUninitialize() { Functions().CoUninitialize(); }

HRESULT CoDisconnectObject(IUnknown* Object) { return Functions().CoDisconnectObject(Object, 0); }

BSTR SysAllocStringLen(const wchar_t* Text, UINT Length) { return Functions().SysAllocStringLen(Text, Length); }

}  // namespace ole
