// SPDX-License-Identifier: MIT
// What the name field takes as a pupil types or pastes, and the name taken from it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "charset.h"
#include "pupil_name.h"

namespace {

namespace name = drill::pupil_name;

// Runs the two text rules behind the name field as tables of cases, with no widget. FieldText
// takes the text after an edit with its cursor and gives back what may stay and where the cursor
// then stands; TakenName turns the field's text into the final name, or an empty string when it
// holds no letter. Each table has a struct for a case, a PrintTo that shows it in a failure and
// one parameterized test.
struct TEdit {
  const char* What;
  std::u16string Before;  // the field's text after the edit, as the toolkit hands it over
  std::size_t Cursor;
  std::u16string After;
  std::size_t CursorAfter;
};

// GoogleTest finds PrintTo by the type's namespace, so it has to stay beside TEdit.
void PrintTo(const TEdit& Edit, std::ostream* Out) { *Out << Edit.What; }

class NameField : public ::testing::TestWithParam<TEdit> {};

TEST_P(NameField, KeepsOnlyWhatANameMayHold) {
  const name::TFieldText Kept = name::FieldText(GetParam().Before, GetParam().Cursor);
  EXPECT_EQ(Kept.Text, GetParam().After);
  EXPECT_EQ(Kept.Cursor, GetParam().CursorAfter);
}

const std::u16string Sixty(60, u'ж');

// Cursors count UTF-16 units, and the new cursor is the number of units kept before the old one:
// in "Ив@#,;:!?ан" the cursor 9 has seven signs before it and becomes 2, and the emoji counts as
// two units. Text over sixty is cut just before the cursor: 100 pasted letters with 4 after them
// are 44 too many, so 56 stay and the cursor is 56. The text with a zero inside is built with its
// length, 7, or it would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Edits, NameField,
    ::testing::Values(
        TEdit{"a Russian name", u"Иванова Анна-Мария", 18, u"Иванова Анна-Мария", 18},
        TEdit{"ё and capital Ё", u"Ёлкин Пётр", 10, u"Ёлкин Пётр", 10},
        TEdit{"Latin letters with accents", u"Zoë Müller-Łukasz", 17, u"Zoë Müller-Łukasz", 17},
        TEdit{"the letters of other Cyrillic alphabets", u"Әлия Ғалымжанқызы Ўғил Її", 25,
              u"Әлия Ғалымжанқызы Ўғил Її", 25},
        TEdit{"a name with its class", u"Орлов Илья 7Б", 13, u"Орлов Илья 7Б", 13},
        TEdit{"an apostrophe and an initial with its full stop", u"O'Brien Т. Ким", 14, u"O'Brien Т. Ким", 14},
        TEdit{"typographic apostrophes", u"O\u2019Brien d\u2018Arc Д\u02BCАртаньян", 22,
              u"O'Brien d'Arc Д'Артаньян", 22},
        TEdit{"signs typed in the middle", u"Ив@#,;:!?ан", 9, u"Иван", 2},
        TEdit{"signs among letters", u"O'Brien_×÷\"=+", 13, u"O'Brien", 7},
        TEdit{"a character outside the basic plane, pasted", u"Ива\U0001F600н", 5, u"Иван", 3},
        TEdit{"a Chinese character", u"中Иван", 1, u"Иван", 0},
        TEdit{"a combining mark and the thousands sign", u"И\u0306ван\u0482", 6, u"Иван", 4},
        TEdit{"tabs, line breaks and no-break spaces pasted", u"Петров\tПётр\r\nИ\u00A0О", 16,
              u"Петров Пётр  И О", 16},
        TEdit{"typographic hyphens", u"Жан\u2010Поль\u2011Мари", 13, u"Жан-Поль-Мари", 13},
        TEdit{"control characters and a zero", std::u16string(u"Ив\0ан\x1B\x7F", 7), 7, u"Иван", 4},
        TEdit{"a letter typed at the end of sixty", Sixty + u"я", 61, Sixty, 60},
        TEdit{"a letter typed in the middle of sixty", Sixty.substr(0, 10) + u"я" + Sixty.substr(10), 11, Sixty, 10},
        TEdit{"a long text pasted at the start", std::u16string(100, u'я') + u"Иван", 100,
              std::u16string(56, u'я') + u"Иван", 56},
        TEdit{"a cursor past the end", u"Иван", 99, u"Иван", 4}));

struct TTaken {
  std::u16string Field;
  std::string Name;
};

void PrintTo(const TTaken& Taken, std::ostream* Out) {
  *Out << '[';
  // Brackets and "\t" make outer spaces and tabs visible in a failure. Converting unit by unit
  // works while the cases have no surrogate pairs.
  for (const char16_t Unit : Taken.Field) *Out << (Unit == u'\t' ? std::string("\\t") : drill::Utf8Of(Unit));
  *Out << ']';
}

class TakenName : public ::testing::TestWithParam<TTaken> {};

TEST_P(TakenName, IsTrimmedWithInnerSpacesAsOne) { EXPECT_EQ(name::TakenName(GetParam().Field), GetParam().Name); }

// One letter is enough for a name: "1234", "7." and "- -" give nothing, while " -Я" gives "-Я"
// with its hyphen. Tabs and curly apostrophes are replaced here too, so TakenName does not rely on
// FieldText having run first. The name is UTF-8, hence the two bytes for "ë".
INSTANTIATE_TEST_SUITE_P(
    Fields, TakenName,
    ::testing::Values(TTaken{u"Иванов Иван", "Иванов Иван"}, TTaken{u"   Иванов    Иван   ", "Иванов Иван"},
                      TTaken{u"Петров\tПётр", "Петров Пётр"}, TTaken{u"Анна-Мария", "Анна-Мария"},
                      TTaken{u"Zoë", "Zo\xC3\xAB"}, TTaken{u"", ""}, TTaken{u"     ", ""}, TTaken{u"- -", ""},
                      TTaken{u"1234", ""}, TTaken{u"7.", ""}, TTaken{u" -Я", "-Я"},
                      TTaken{u"  Орлов   Илья  7Б ", "Орлов Илья 7Б"}, TTaken{u"O\u2019Brien", "O'Brien"},
                      TTaken{u"'Ким", "'Ким"}));

}  // namespace
