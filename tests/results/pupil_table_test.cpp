// SPDX-License-Identifier: MIT
// The table for the register: one row a pupil, whatever case, spaces or «ё» the name was typed with.
#include "pupil_table.h"

#include <gtest/gtest.h>

#include "csv_text.h"
#include "record_of.h"

namespace {

using namespace drill::results;

// Checks how sessions are gathered into one row for each pupil and task file. PupilKey decides
// whether two spellings are the same pupil, and the first test compares keys with each other, not
// with a fixed text. The other tests take the full path: RecordOf makes record files, ClassTableOf
// reads them into a table of sessions, and PupilTableOf folds that into rows, the header first.
struct TKeyCase {
  const char* One;
  const char* Other;
  bool Same;
};

class PupilNames : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(PupilNames, AreOnePupilWhenTheyDifferOnlyInCaseSpacesOrYo) {
  EXPECT_EQ(PupilKey(GetParam().One) == PupilKey(GetParam().Other), GetParam().Same)
      << GetParam().One << " / " << GetParam().Other;
}

// Spaces are dropped, not just merged, so " ЁлкинЁж\t" equals "Ёлкин Ёж", and a no-break space
// counts as a space; a hyphen does not. The alphabet is tested in two halves because in UTF-8 the
// small letters а to п keep the lead byte D0 of their capitals, while р to я move to D1.
INSTANTIATE_TEST_SUITE_P(
    EveryName, PupilNames,
    ::testing::Values(TKeyCase{"Ёлкин Ёж", "елкин ёж", true}, TKeyCase{"Ёлкин Ёж", "ЕЛКИН  ЕЖ", true},
                      TKeyCase{"Ёлкин Ёж", " ЁлкинЁж\t", true}, TKeyCase{"Орлов Илья 7Б", "орлов илья 7б", true},
                      TKeyCase{"АБВГДЕЖЗИЙКЛМНОП", "абвгдежзийклмноп", true},
                      TKeyCase{"РСТУФХЦЧШЩЪЫЬЭЮЯ", "рстуфхцчшщъыьэюя", true}, TKeyCase{"Їжак Єва", "їжак єва", true},
                      TKeyCase{"O'Brien", "o'brien", true}, TKeyCase{"Анна\xC2\xA0Ли", "Анна Ли", true},
                      TKeyCase{"Иванов", "Иванова", false}, TKeyCase{"Орлов 7Б", "Орлов 7А", false},
                      TKeyCase{"Ёлкин", "Йолкин", false}, TKeyCase{"Ли-Анна", "Ли Анна", false}));

TEST(PupilTable, HasOneRowAPupilAndSetWithTheBestAndTheLastResult) {
  std::vector<TRecordFile> Files;
  // Four spellings of one pupil, with 50, 100 and 0 percent in the finished runs at minutes 10, 20
  // and 30, and an unfinished run at minute 40.
  for (const TMadeUpRun& Run : std::vector<TMadeUpRun>{
           {"Ёлкин Ёж", 10, 1, "AAAA0001", 2, "pc1"},
           {"елкин  ёж", 20, 0, "AAAA0001", 2, "pc2"},
           {"Петрова", 15, 1, "AAAA0001", 4},
           {"ЁЛКИН ЁЖ", 30, 2, "AAAA0001", 2, "pc1"},
           // A later version of the same file: the same set for the register.
           {"Елкин Ёж", 40, 0, "CCCC0003", 2, "pc1", false},
           {"Иванов", 5, 0, "BBBB0002", 2, "pupil", true, "другой.txt"},
           {"Иванов", 50, 1, "AAAA0001"},
       })
    Files.push_back({Run.Pupil + std::to_string(Run.Minute) + ".csv", RecordOf(Run)});
  const auto Lines = PupilTableOf(ClassTableOf(Files, drill::TLanguage::Russian));
  // The four runs make one row: 4 sessions, 3 finished, best 100, last 0. The last result is that
  // of minute 30, since the run at minute 40 was not finished, yet the name is spelled as in that
  // latest run. Each account is listed once. Иванов has two rows because he played two task files.
  const std::vector<std::vector<std::string>> Expected = {
      {"Ученик", "Учётная запись", "Тема", "Файл заданий", "Сеансов", "Из них завершено", "Лучшая оценка",
       "Лучший процент", "Последняя оценка", "Последний процент", "Последний сеанс", "Заданий в сеансе"},
      {"Иванов", "pupil", "Тема", "другой.txt", "1", "1", "9", "100", "9", "100", "2026-12-19", "2"},
      {"Елкин Ёж", "pc1, pc2", "Тема", "set.txt", "4", "3", "9", "100", "не засчитано", "0", "2026-12-19", "2"},
      {"Иванов", "pupil", "Тема", "set.txt", "1", "1", "не засчитано", "50", "не засчитано", "50", "2026-12-19",
       "2"},
      {"Петрова", "pupil", "Тема", "set.txt", "1", "1", "7", "75", "7", "75", "2026-12-19", "4"},
  };
  EXPECT_EQ(Lines, Expected);
}

TEST(PupilTable, OfAPupilWhoNeverFinishedHasNoGrade) {
  const auto Lines = PupilTableOf(
      ClassTableOf({{"a.csv", RecordOf({"Ян", 1, 0, "AAAA0001", 2, "pupil", false})}}, drill::TLanguage::Russian));
  ASSERT_EQ(Lines.size(), 2u);
  // Grades, percentages and the number of tasks stay empty, not zero, while the session and its
  // date still count.
  EXPECT_EQ(Lines[1], (std::vector<std::string>{"Ян", "pupil", "Тема", "set.txt", "1", "0", "", "", "", "",
                                                "2026-12-19", ""}));
}

TEST(PupilTable, ReadsBackAsWritten) {
  const auto Lines = PupilTableOf(ClassTableOf(
      {{"a.csv", RecordOf({"=Иванов, \"Петя\"; 7Б", 1, 0})}, {"b.csv", RecordOf({"-Сидорова", 2, 1})}},
      drill::TLanguage::Russian));
  // The quotes and the semicolon in the first name force quoting in the file, so the round trip
  // shows that nothing is lost by it.
  const auto Read = ParseCsv(CsvFile(Lines));
  ASSERT_TRUE(Read);
  EXPECT_EQ(*Read, Lines);
  // The apostrophe keeps a spreadsheet from reading a name that starts with - or = as a formula.
  // It is already in the table's cells before CsvFile writes them.
  EXPECT_EQ(Lines[1][0], "'-Сидорова");
  EXPECT_EQ(Lines[2][0], "'=Иванов, \"Петя\"; 7Б");
}

}  // namespace
