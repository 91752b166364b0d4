// SPDX-License-Identifier: MIT
#include "wine_log_pixels.h"

#include "drill_window.h"

// Changes one registry value for as long as the object lives: the constructor opens the key and
// saves what is there, Set overwrites it, and the destructor restores it.
TWineLogPixels::TWineLogPixels() {
  Check(RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                        nullptr, &Key, nullptr) == ERROR_SUCCESS,
        "cannot open the registry key of Wine's desktop settings");
  DWORD Size = sizeof Saved;
  // Remembers whether there was a value at all, so that the destructor deletes one that was not
  // there instead of writing 0.
  HadValue = RegQueryValueExW(Key, Value, nullptr, nullptr, reinterpret_cast<BYTE*>(&Saved), &Size) == ERROR_SUCCESS;
}

TWineLogPixels::~TWineLogPixels() {
  if (HadValue)
    RegSetValueExW(Key, Value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Saved), sizeof Saved);
  else
    RegDeleteValueW(Key, Value);
  RegCloseKey(Key);
}

void TWineLogPixels::Set(int Dpi) {
  const DWORD Data = static_cast<DWORD>(Dpi);
  Check(RegSetValueExW(Key, Value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Data), sizeof Data) == ERROR_SUCCESS,
        "cannot set Wine's LogPixels");
}
