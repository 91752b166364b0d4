// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>

#include "form_layout.h"

// The form layout's colours and fonts as the toolkit takes them.
QColor ToColor(drill::layout::TRgb Rgb);
QFont ToFont(const drill::layout::TFontSpec& Spec);
