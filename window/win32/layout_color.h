// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include "form_layout.h"

// A colour of the form layout as GDI takes it.
inline COLORREF ToColor(drill::layout::TRgb Rgb) {
  return RGB(static_cast<BYTE>(Rgb.Red), static_cast<BYTE>(Rgb.Green), static_cast<BYTE>(Rgb.Blue));
}
