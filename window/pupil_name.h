// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The pupil's name, where the teacher's file asks for it before the first task: what the field takes as it is
// typed or pasted, the name as it is taken when the pupil starts the run, and where it is kept for the run's record.
// The same on every desktop front end; texts in UTF-16 as the toolkits' fields hold them.
namespace drill::pupil_name {

// Room for a long surname and two given names.
constexpr std::size_t MaxLength = 60;

// What a character stands for in a name, which holds what names and class labels do («Орлов Илья 7Б»,
// «O'Brien», «Т. Ким»): a Latin or Cyrillic letter (the Latin-1 and Latin Extended-A letters and the Cyrillic
// blocks included), a digit, a space, a hyphen, an apostrophe or a full stop, each as itself; a space for a tab, a
// line break or a no-break space, a hyphen or an apostrophe for a typographic one; 0 where a name cannot hold it.
char16_t InName(char16_t Character);

struct TFieldText {
  std::u16string Text;
  std::size_t Cursor;  // in UTF-16 units, 0..Text.size()
};

// What the field holds once something is typed or pasted into it: a tab, a line break or a no-break space as a
// space, a typographic hyphen as "-", a typographic apostrophe as "'", every other character that may not be in a name dropped, and a text longer
// than MaxLength cut just before the cursor, where what was typed or pasted ends. The cursor stays after the same
// characters.
TFieldText FieldText(std::u16string_view Text, std::size_t Cursor);

// The name as it is taken: without the spaces at either end, every run of spaces inside as one, in UTF-8. Empty
// when the field holds no letter, so that Enter does not start the run yet.
std::string TakenName(std::u16string_view FieldText);

}  // namespace drill::pupil_name

namespace drill {

// The name the pupil gave for this run, in UTF-8; empty where the teacher's file asks for none.
const std::string& PupilName();
void SetPupilName(std::string Name);

}  // namespace drill
