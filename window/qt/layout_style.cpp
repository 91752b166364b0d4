// SPDX-License-Identifier: MIT
#include "layout_style.h"

#include <QString>

QColor ToColor(drill::layout::TRgb Rgb) { return {Rgb.Red, Rgb.Green, Rgb.Blue}; }

QFont ToFont(const drill::layout::TFontSpec& Spec) {
  QFont Font(QString::fromUtf8(Spec.Family));
  Font.setPixelSize(Spec.PixelHeight);
  // Every text of the window is Windows-1251, which the faces these names map to cover whole. Without merging, the
  // toolkit does not gather fallback faces for every font and script, which cost a tenth of the start-up.
  Font.setStyleStrategy(QFont::NoFontMerging);
  return Font;
}
