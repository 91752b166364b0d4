// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// The window procedure of a class whose every window belongs to one object of T: the object comes as
// CreateWindowExW's last argument, learns its handle and is kept in the window's user data, and its OnMessage takes
// every message from then on. T makes this procedure its friend.
template <class T>
LRESULT CALLBACK ObjectWindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_NCCREATE) {
    auto* Object = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
    Object->Window = Window;
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Object));
  }
  auto* Object = reinterpret_cast<T*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  return Object ? Object->OnMessage(Message, WParam, LParam) : DefWindowProcW(Window, Message, WParam, LParam);
}
