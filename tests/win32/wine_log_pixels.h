// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// Wine's screen resolution, which every Wine process reads as it starts; set back as it was when the check ends.
class TWineLogPixels {
 public:
  TWineLogPixels();
  TWineLogPixels(const TWineLogPixels&) = delete;
  TWineLogPixels& operator=(const TWineLogPixels&) = delete;
  ~TWineLogPixels();

  void Set(int Dpi);

 private:
  static constexpr const wchar_t* Value = L"LogPixels";
  HKEY Key = nullptr;
  DWORD Saved = 0;
  bool HadValue = false;
};
