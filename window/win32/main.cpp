// SPDX-License-Identifier: MIT
#include <windows.h>

#include "form1.h"

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
  TForm1::Register(Instance);
  TForm1 Form1(Instance);
  if (!Form1.Handle()) return 1;
  Form1.Show();
  MSG Message;
  while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
  return static_cast<int>(Message.wParam);
}
