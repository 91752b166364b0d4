// SPDX-License-Identifier: MIT
#include "form_caption.h"

#include "charset.h"
#include "form_layout.h"

// Only the topic needs converting; the prefix is already in UTF-8.
std::string FormCaptionOf(const drill::TExerciseSet& Exercises) {
  return drill::layout::FormCaptionPrefix + drill::Utf8FromWindows1251(Exercises.Topic);
}
