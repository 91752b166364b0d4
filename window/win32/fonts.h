// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include "form_layout.h"

// A font of the form layout, asked for by its family name and character height in pixels.
HFONT CreateLayoutFont(const drill::layout::TFontSpec& Spec);
