// SPDX-License-Identifier: MIT
// The record's bytes: a spreadsheet's CSV, quoted by the rules, with nothing that could run as a formula.
#include "run_record.h"

#include <gtest/gtest.h>

#include "charset.h"
#include "csv_text.h"
#include "pupil_name.h"

namespace {

using namespace drill::results;
using std::chrono::seconds;

// Checks a record from single fields up to the whole text. A field goes through Defused, which
// puts an apostrophe before a risky start, and then CsvField, which quotes where the format needs
// it; ParseCsv reads lines back. The Record fixture holds an unfinished run of two tasks, and each
// test sets the totals and flags it needs before asking for RecordText or RecordFields.
struct TCase {
  const char* Field;
  const char* Written;
};

class DefusedField : public ::testing::TestWithParam<TCase> {};

TEST_P(DefusedField, CannotStartAFormula) { EXPECT_EQ(CsvField(Defused(GetParam().Field)), GetParam().Written); }

// Defusing comes first, so the apostrophe lands inside the quotes. A plain negative number such as
// -50 is left alone, while a lone hyphen or a number with a plus is not. A separator, comma,
// quote, tab, line break or leading space brings quotes; a space in the middle does not.
INSTANTIATE_TEST_SUITE_P(
    EveryStart, DefusedField,
    ::testing::Values(TCase{"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
                      TCase{"+79161234567", "'+79161234567"}, TCase{"-Петров", "'-Петров"},
                      TCase{"@SUM(A1:A9)", "'@SUM(A1:A9)"}, TCase{"\t=1", "\"'\t=1\""}, TCase{"-50", "-50"},
                      TCase{"-", "'-"}, TCase{"Иванов Пётр", "Иванов Пётр"}, TCase{"a=b", "a=b"}, TCase{"", ""},
                      TCase{"Иванов; Пётр", "\"Иванов; Пётр\""}, TCase{"О\"Коннор", "\"О\"\"Коннор\""},
                      TCase{" с пробелом", "\" с пробелом\""}, TCase{"строка\nещё", "\"строка\nещё\""},
                      TCase{"Иванов, Пётр", "\"Иванов, Пётр\""}, TCase{"a\tb", "\"a\tb\""}));

TEST(Csv, ReadsBackWhatItWrote) {
  // The line break inside a quoted field must not end the line, and '=1 comes back with its
  // apostrophe: parsing does not undo Defused.
  const std::vector<std::string> Fields = {"a;b", "c\"d", "", " e ", "строка\r\nещё", "'=1"};
  std::string Text(Utf8Bom);
  Text += CsvLine(Fields) + CsvLine({"1", "2"});
  const auto Lines = ParseCsv(Text);
  ASSERT_TRUE(Lines);
  ASSERT_EQ(Lines->size(), 2u);
  EXPECT_EQ(Lines->front(), Fields);
  EXPECT_EQ(Lines->back(), (std::vector<std::string>{"1", "2"}));
  // A quote that is never closed gives no result at all, not a partial line.
  EXPECT_FALSE(ParseCsv("a;\"b\r\n"));
}

class Record : public ::testing::Test {
 protected:
  Record() {
    Facts.Start = std::chrono::system_clock::from_time_t(1797667509);  // 2026-12-19 08:05:09 UTC
    // 95 seconds on makes the end 08:06:44.
    Facts.End = Facts.Start + seconds(95);
    Facts.Started = true;
    // Task texts are held in Windows-1251, while the record is expected in UTF-8.
    Facts.Done = {{3, drill::Windows1251FromUtf8("Определите целую  и дробную часть числа 57.234:"),
                   drill::TTaskOutcome::Solved, 41},
                  {4, drill::Windows1251FromUtf8("-x; \"y\""), drill::TTaskOutcome::GivenUp, 52}};
  }

  drill::TRunFacts Facts;
  // The full name starts with an equals sign, so the pupil field needs defusing whenever no name
  // was asked.
  TWho Who{"ivanov", "=Иванов Пётр", "PC-07"};
  TSetIdentity Set{"Паскаль: ветвления", "ветвления.txt", "1A2B3C4D"};
};

// The test runs with TZ=UTC.
TEST_F(Record, HoldsTheRunTaskByTask) {
  Facts.Finished = true;
  Facts.Tasks = 2;
  Facts.Errors = 1;
  Facts.Percent = 50;
  Facts.Grade = "2";
  // The second task's text shows both steps: -x; "y" first gains its apostrophe, then is quoted
  // for the semicolon with its inner quotes doubled. The double space in the first text is kept.
  EXPECT_EQ(RecordText(Facts, Who, "", Set),
            "\xEF\xBB\xBF"
            "Дата;Начало;Конец;Ученик;Учётная запись;Компьютер;Тема;Файл заданий;Отпечаток файла;Заданий;Ошибок;"
            "Процент;Оценка;Сеанс;Задание 1: номер;Задание 1: условие;Задание 1: итог;Задание 1: секунд;"
            "Задание 2: номер;Задание 2: условие;Задание 2: итог;Задание 2: секунд\r\n"
            "2026-12-19;08:05:09;08:06:44;'=Иванов Пётр;ivanov;PC-07;Паскаль: ветвления;ветвления.txt;1A2B3C4D;2;1;50;"
            "не засчитано;завершён;3;Определите целую  и дробную часть числа 57.234:;решено;41;"
            "4;\"'-x; \"\"y\"\"\";не решено;52\r\n");
}

TEST_F(Record, OfARunClosedEarlyHoldsTheTasksDoneAndNoGrade) {
  // Done still holds two tasks, but the record has columns for just the one counted here.
  Facts.Tasks = 1;
  Facts.Errors = 0;
  const std::vector<std::string> Fields = RecordFields(Facts, Who, "Сидорова Анна", Set);
  ASSERT_EQ(Fields.size(), static_cast<std::size_t>(FixedColumns + ColumnsPerTask));
  EXPECT_EQ(Fields[PupilColumn], "Сидорова Анна");
  EXPECT_EQ(Fields[TasksColumn], "1");
  EXPECT_EQ(Fields[PercentColumn], "");
  EXPECT_EQ(Fields[GradeColumn], "");
  EXPECT_EQ(Fields[StateColumn], "не завершён");
  EXPECT_EQ(Fields[FixedColumns], "3");
}

TEST_F(Record, NamesTheBuiltInFiveWhenNoFileGaveTheSet) {
  Facts.Finished = true;
  Facts.Tasks = 2;
  Facts.Grade = "9";
  Facts.Percent = 100;
  const std::vector<std::string> Fields = RecordFields(Facts, Who, "", {"Паскаль: линейные алгоритмы.", "", ""});
  EXPECT_EQ(Fields[FileColumn], "встроенные задания");
  EXPECT_EQ(Fields[FingerprintColumn], "");
  EXPECT_EQ(Fields[GradeColumn], "9");
}

// The register takes a 2 as it takes a 5: on the school's scale the lowest grade is written as it is.
TEST_F(Record, HoldsTheGradeOfTheSchoolsScaleAsItIs) {
  Facts.Finished = true;
  Facts.Tasks = 4;
  Facts.Errors = 3;
  Facts.Percent = 25;
  Facts.OwnScale = true;
  for (const char* Grade : {"2", "3", "5"}) {
    Facts.Grade = Grade;
    EXPECT_EQ(RecordFields(Facts, Who, "", Set)[GradeColumn], Grade);
  }
  // The same "2" now reads as not counted: OwnScale decides, not the grade's text alone.
  Facts.OwnScale = false;
  Facts.Grade = "2";
  EXPECT_EQ(RecordFields(Facts, Who, "", Set)[GradeColumn], NotCounted);
}

// The name field takes digits, hyphens, apostrophes and full stops: whatever a pupil may begin a name with, the
// record's field cannot start a formula, and a name that begins with a hyphen keeps it behind the apostrophe.
TEST_F(Record, NoNameTheFieldTakesStartsAFormula) {
  const auto PupilWritten = [&](const std::string& Asked) {
    // Written as CSV and parsed again, so the checks see the cell's content without its quotes.
    return ParseCsv(CsvLine(RecordFields(Facts, Who, Asked, Set)))->front()[PupilColumn];
  };
  // Stops below the surrogates, where one char16_t is still a whole character. The "1Я" after it
  // keeps a name like -1Я from passing as a plain negative number.
  for (char16_t First = 1; First < 0xD800; ++First) {
    const std::string Name = drill::pupil_name::TakenName(std::u16string(1, First) + u"1Я");
    // An empty result means the field took nothing of the name, so there is no first character to
    // check.
    if (Name.empty()) continue;
    ASSERT_EQ(std::string_view("=+-@").find(PupilWritten(Name)[0]), std::string_view::npos) << Name;
  }
  // A name that already starts with an apostrophe gets no second one.
  for (const auto& [Asked, Written] : std::vector<std::pair<std::string, std::string>>{
           {"-Орлов 7Б", "'-Орлов 7Б"}, {"-1 Петров", "'-1 Петров"}, {"'Ким", "'Ким"}, {"O'Brien", "O'Brien"},
           {"Орлов Илья 7Б", "Орлов Илья 7Б"}, {"Т. Ким", "Т. Ким"}})
    EXPECT_EQ(PupilWritten(Asked), Written);
}

TEST(Pupil, IsTheNameAskedElseTheFullNameElseTheLogin) {
  EXPECT_EQ(PupilOf({"ivanov", "Иванов Пётр", "pc"}, "Петя"), "Петя");
  EXPECT_EQ(PupilOf({"ivanov", "Иванов Пётр", "pc"}, ""), "Иванов Пётр");
  EXPECT_EQ(PupilOf({"ivanov", "", "pc"}, ""), "ivanov");
}

}  // namespace
