// SPDX-License-Identifier: MIT
#pragma once

#include "form_layout.h"

// The dialog that asks the pupil's name before the first task, as data, in the window's colours and fonts: the
// question in the statement's white on the form's teal, the answer in a white field at the statement's size.
// Positions and sizes in pixels of the client area, as the form's.
namespace drill::layout {

constexpr const char* NameQuestion = "Фамилия и имя";
constexpr TRgb NameDialogColor = FormColor;
constexpr TBounds NameDialogClient{0, 0, 560, 120};
constexpr TPoint NameQuestionPosition{24, 16};
constexpr TFontSpec NameQuestionFont = StatementFont;
// A long name scrolls in the field.
constexpr TBounds NameFieldBounds{24, 56, 512, 32};
constexpr TFontSpec NameFieldFont{StatementFont.Family, StatementFont.PixelHeight, clWindowText};
constexpr TRgb NameFieldColor = clWhite;

}  // namespace drill::layout
