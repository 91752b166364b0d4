// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <cstring>
#include <string>

#include "win32_text.h"

HFONT CreateLayoutFont(const drill::layout::TFontSpec& Spec) {
  LOGFONTW Font{};
  Font.lfHeight = -Spec.PixelHeight;  // negative: the character height, without the internal leading
  Font.lfWeight = FW_NORMAL;
  // Every text is Russian: the Cyrillic variant of a face, or a face that has Cyrillic, whatever the system's code
  // page is.
  Font.lfCharSet = RUSSIAN_CHARSET;
  // The family tells the font mapper what to take where the named face is missing.
  const bool Serif = std::strstr(Spec.Family, "Times") != nullptr;
  Font.lfPitchAndFamily = VARIABLE_PITCH | (Serif ? FF_ROMAN : FF_SWISS);
  const std::wstring Family = WideFromUtf8(Spec.Family);
  Family.copy(Font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&Font);
}
