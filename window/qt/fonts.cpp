// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QFont>

void InstallFontSubstitutes() {
  // Liberation Serif shares the metrics of Times New Roman; Liberation Sans those of Arial, the nearest
  // outline font to the bitmap MS Sans Serif.
  QFont::insertSubstitution("Times New Roman Cyr", "Liberation Serif");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}
