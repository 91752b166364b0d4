// SPDX-License-Identifier: MIT
#include "pupil_name.h"

#include <algorithm>
#include <utility>

#include "charset.h"

namespace drill::pupil_name {
namespace {

// Filters what is typed or pasted down to a name and holds the accepted one. FieldText cleans the
// field's text and moves the cursor along with it; TakenName filters again through the same
// InName, so its result does not rely on FieldText having run. Both look at single UTF-16 units,
// so a surrogate pair is dropped half by half. PupilName and SetPupilName share one string, empty
// until set.
bool IsLetter(char16_t C) {
  if ((C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z')) return true;
  if (C >= 0x00C0 && C <= 0x017F) return C != 0x00D7 && C != 0x00F7;  // × and ÷ lie among the letters
  // Cyrillic and its supplement, without the thousands sign and the combining marks at 0x482-0x489.
  return (C >= 0x0400 && C <= 0x0481) || (C >= 0x048A && C <= 0x052F);
}

// What names and class labels hold, as they are.
bool IsNameCharacter(char16_t Character) {
  return IsLetter(Character) || (Character >= u'0' && Character <= u'9') || Character == u' ' || Character == u'-' ||
         Character == u'\'' || Character == u'.';
}

}  // namespace

char16_t InName(char16_t C) {
  if (IsNameCharacter(C)) return C;
  if (C == u'\t' || C == u'\n' || C == u'\r' || C == 0x00A0 || C == 0x2007 || C == 0x202F) return u' ';
  if (C == 0x2010 || C == 0x2011) return u'-';
  // O’Brien as a word processor or a phone writes it; the letter apostrophe ʼ too.
  if (C == 0x2018 || C == 0x2019 || C == 0x02BC) return u'\'';
  return 0;
}

TFieldText FieldText(std::u16string_view Text, std::size_t Cursor) {
  Cursor = std::min(Cursor, Text.size());
  TFieldText Result{{}, 0};
  for (std::size_t I = 0; I < Text.size(); ++I) {
    // Dropped characters before the cursor pull it back: "a1b" with the cursor at 2 becomes "ab"
    // with the cursor at 1.
    if (I == Cursor) Result.Cursor = Result.Text.size();
    if (const char16_t C = InName(Text[I])) Result.Text.push_back(C);
  }
  // The loop never reaches an index equal to the size, so a cursor at the end is placed here.
  if (Cursor == Text.size()) Result.Cursor = Result.Text.size();
  if (Result.Text.size() > MaxLength) {
    // The cut cannot take more than lies before the cursor; the rest comes off the end. 65 units
    // with the cursor at 3 lose the first 3, then the last 2.
    const std::size_t Excess = std::min(Result.Text.size() - MaxLength, Result.Cursor);
    Result.Text.erase(Result.Cursor - Excess, Excess);
    Result.Cursor -= Excess;
    Result.Text.resize(std::min(Result.Text.size(), MaxLength));
    Result.Cursor = std::min(Result.Cursor, Result.Text.size());
  }
  return Result;
}

std::string TakenName(std::u16string_view FieldText) {
  std::string Name;
  bool HasLetter = false;
  bool SpaceBefore = false;
  for (const char16_t C : FieldText) {
    const char16_t Kept = InName(C);
    if (!Kept) continue;
    if (Kept == u' ') {
      // A space is only noted here and written once another character follows, which drops spaces
      // at both ends.
      SpaceBefore = !Name.empty();
      continue;
    }
    if (SpaceBefore) Name += ' ';
    SpaceBefore = false;
    HasLetter = HasLetter || IsLetter(Kept);
    Name += Utf8Of(Kept);
  }
  return HasLetter ? Name : std::string();
}

}  // namespace drill::pupil_name

namespace drill {
namespace {

std::string& Kept() {
  static std::string Name;
  return Name;
}

}  // namespace

const std::string& PupilName() { return Kept(); }
void SetPupilName(std::string Name) { Kept() = std::move(Name); }

}  // namespace drill
