// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>
#include <oleacc.h>

// The few functions of Windows' accessibility and COM libraries (oleacc, ole32, oleaut32) that the accessible
// objects use. They are loaded when a screen reader first asks for an object: linked from the start, the three
// libraries lengthen every start, also the many without a screen reader.
namespace ole {

// Whether the libraries are there with every function; loads them on the first call.
bool Loaded();

LRESULT LresultFromObject(REFIID Id, WPARAM WParam, IUnknown* Object);
HRESULT AccessibleObjectFromWindow(HWND Window, DWORD ObjectId, REFIID Id, void** Object);
HRESULT CoInitializeEx(DWORD Model);
void CoUninitialize();
HRESULT CoDisconnectObject(IUnknown* Object);
BSTR SysAllocStringLen(const wchar_t* Text, UINT Length);

}  // namespace ole
