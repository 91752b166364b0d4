// SPDX-License-Identifier: MIT
#pragma once

// The window names fonts of the classic Windows desktop; maps them to free fonts with close metrics, so that the
// pixel heights and the widths of the texts stay near their designed values.
void InstallFontSubstitutes();
