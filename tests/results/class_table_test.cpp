// SPDX-License-Identifier: MIT
// The class table from a folder's records: oldest first, the best grade so far, broken records skipped and named.
#include "class_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "class_table_command.h"
#include "csv_text.h"
#include "record_of.h"
#include "results_text.h"
#include "run_record.h"

namespace {

using namespace drill::results;

std::vector<std::string> Column(const TClassTable& Table, std::size_t Index) {
  std::vector<std::string> Values;
  for (std::size_t Line = 1; Line < Table.Lines.size(); ++Line) Values.push_back(Table.Lines[Line][Index]);
  return Values;
}

TEST(ClassTable, TakesEveryRecordOldestFirstWithTheBestGradeSoFar) {
  // One good record is damaged in three ways below: cut short with a quote left open, without the
  // three bytes of its UTF-8 mark, and with one field more than its header. Its start, minute 5,
  // is earlier than that of any good record, so it would show in From if a damaged copy were
  // counted.
  const std::string Broken = RecordOf({"Петров", 5, 0});
  // The list is not in time order: c.csv comes first but starts at 08:30, so it must land third,
  // after a.csv and b.csv.
  const std::vector<TRecordFile> Files = {
      {"c.csv", RecordOf({"Иванов", 30, 0})},
      {"a.csv", RecordOf({"Иванов", 10, 2})},
      {"b.csv", RecordOf({"Сидорова; Анна", 20, 0, "AAAA0001", 4})},
      {"d.csv", RecordOf({"Иванов", 40, 1, "BBBB0002"})},
      {"e.csv", RecordOf({"Иванов", 50, 2})},
      {"оборвана.csv", Broken.substr(0, Broken.size() - 30) + "\"не закрыта"},
      {"без метки.csv", Broken.substr(3)},
      {"лишнее поле.csv", Broken.substr(0, Broken.size() - 2) + ";x\r\n"},
      {"не читается.csv", "", false},
      {"записка.txt", "не запись"},
      {ClassTableName, "\xEF\xBB\xBFстарая таблица"},
  };
  const TClassTable Table = ClassTableOf(Files, drill::TLanguage::Russian);
  const std::vector<std::string> Header = Table.Lines.front();
  // The header holds the fixed columns, a block of columns for each of four tasks and one closing
  // column for the best grade.
  ASSERT_EQ(Header.size(), static_cast<std::size_t>(FixedColumns + 4 * ColumnsPerTask + 1));
  EXPECT_EQ(Header.back(), "Лучшая оценка по этим заданиям");
  // Blocks count from zero, so three whole blocks are passed over to reach the first column of
  // task 4.
  EXPECT_EQ(Header[FixedColumns + 3 * ColumnsPerTask], "Задание 4: номер");
  EXPECT_EQ(Column(Table, StartColumn),
            (std::vector<std::string>{"08:10:00", "08:20:00", "08:30:00", "08:40:00", "08:50:00"}));
  EXPECT_EQ(Column(Table, PupilColumn),
            (std::vector<std::string>{"Иванов", "Сидорова; Анна", "Иванов", "Иванов", "Иванов"}));
  EXPECT_EQ(Column(Table, GradeColumn), 
            (std::vector<std::string>{"не засчитано", "9", "9", "не засчитано", "не засчитано"}));
  // Another version of the set (d.csv) starts afresh; a worse run later keeps the best so far.
  EXPECT_EQ(Column(Table, Header.size() - 1),
            (std::vector<std::string>{"не засчитано", "9", "9", "не засчитано", "9"}));
  // Equal widths are what let one index, such as that of the last column, be used on every line.
  for (const auto& Line : Table.Lines) EXPECT_EQ(Line.size(), Header.size());
  EXPECT_EQ(Table.Runs, 5);
  // Four of the five runs are Иванов's, and a different set does not make him another pupil.
  EXPECT_EQ(Table.Pupils, 2);
  EXPECT_EQ(Table.From, "2026-12-19 08:10:00");
  EXPECT_EQ(Table.To, "2026-12-19 08:50:00");
  // Eleven files give five runs and four skipped ones. The .txt file and the earlier class table
  // are passed over without a word, since neither is a pupil's record.
  ASSERT_EQ(Table.Skipped.size(), 4u);
  // Skipped files come in order of name, not as listed: оборвана.csv was the first of them in the
  // list and is the last here.
  EXPECT_EQ(Table.Skipped[0].Name, "без метки.csv");
  EXPECT_EQ(Table.Skipped[0].Why, "это не запись тренажёра: нет метки UTF-8 в начале");
  EXPECT_EQ(Table.Skipped[1].Name, "лишнее поле.csv");
  EXPECT_EQ(Table.Skipped[1].Why, "полей в строке данных 23, а в заголовке 22");
  EXPECT_EQ(Table.Skipped[2].Name, "не читается.csv");
  EXPECT_EQ(Table.Skipped[3].Name, "оборвана.csv");
  EXPECT_EQ(Table.Skipped[3].Why, "запись оборвана посреди поля в кавычках");
}

// The names differ in capitals, in a doubled space and in ё against е, yet count as one pupil.
// With four tasks, 2, 0 and 1 errors give 50, 100 and 75 percent, so the best grade goes 3, 5 and
// stays 5. The last run has an empty grade, which leaves the 5 standing.
TEST(ClassTable, BestGradeIsThatOfTheHighestPercentageOnAnyScaleForOnePupilHoweverTyped) {
  std::vector<TRecordFile> Files;
  for (const TMadeUpRun& Run : std::vector<TMadeUpRun>{
           {"Иванов Пётр", 10, 2, "AAAA0001", 4, "pupil", true, "set.txt", "3"},
           {"ИВАНОВ  ПЁТР", 20, 0, "AAAA0001", 4, "pupil", true, "set.txt", "5"},
           {"иванов петр", 30, 1, "AAAA0001", 4, "pupil", true, "set.txt", "4"},
           {"Иванов Пётр", 40, 0, "AAAA0001", 4, "pupil", false},
       })
    Files.push_back({std::to_string(Run.Minute) + ".csv", RecordOf(Run)});
  const TClassTable Table = ClassTableOf(Files, drill::TLanguage::Russian);
  EXPECT_EQ(Column(Table, GradeColumn), (std::vector<std::string>{"3", "5", "4", ""}));
  EXPECT_EQ(Column(Table, Table.Lines.front().size() - 1), (std::vector<std::string>{"3", "5", "5", "5"}));
  EXPECT_EQ(Table.Pupils, 1);
}

// A name that begins with an equals sign is kept behind an apostrophe, so that a spreadsheet shows
// it as text and does not work it out as a formula. A quote inside a name must come back single
// after the CSV quoting.
TEST(ClassTable, ReadsBackAsTheSameTable) {
  const TClassTable Table =
      ClassTableOf({{"a.csv", RecordOf({"=cmd|' /C calc'!A0", 1, 0})}, {"b.csv", RecordOf({"О\"Коннор", 2, 1})}},
                   drill::TLanguage::Russian);
  const auto Lines = ParseCsv(ClassTableText(Table));
  // Stops the test here if the text does not parse, because the lines below look inside the
  // result.
  ASSERT_TRUE(Lines);
  EXPECT_EQ(Lines->at(1)[PupilColumn], "'=cmd|' /C calc'!A0");
  EXPECT_EQ(Lines->at(2)[PupilColumn], "О\"Коннор");
  EXPECT_EQ(ClassTableText(Table).substr(0, 3), "\xEF\xBB\xBF");
}

// Widths are counted in characters, not bytes: a Cyrillic letter takes two bytes in UTF-8, so
// padding by bytes would shift the rows. The longest name has 13 characters and two spaces follow
// it, so the second column starts after 15. The last column gets no padding.
TEST(ClassTable, ColumnsForATerminalLineUpByCharacters) {
  EXPECT_EQ(TableColumns({{"Ученик", "Оценка"}, {"Ян", "9"}, {"Иванова Мария", "не засчитано"}}),
            "Ученик         Оценка\n"
            "Ян             9\n"
            "Иванова Мария  не засчитано\n");
}

TEST(ClassTable, OfAFolderWithoutRecordsIsAHeader) {
  const TClassTable Table = ClassTableOf({}, drill::TLanguage::English);
  EXPECT_EQ(Table.Lines.size(), 1u);
  EXPECT_EQ(Table.Runs, 0);
}

}  // namespace

namespace {

// The table is filled by hand, so only the wording is tested. Russian number forms matter: 21
// takes the singular сеанс, while 3 takes ученика.
TEST(ClassTableSummary, CountsRunsAndPupilsAndNamesWhatWasSkipped) {
  TClassTable Table;
  Table.Runs = 21;
  Table.Pupils = 3;
  Table.From = "2026-12-19 08:05:09";
  Table.To = "2026-12-20 09:00:00";
  Table.Skipped = {{"x.csv", "запись оборвана посреди поля в кавычках"}};
  EXPECT_EQ(ClassTableSummary(Table, "/srv/итоги/итоги-класса.csv", drill::TLanguage::Russian),
            "Таблица /srv/итоги/итоги-класса.csv: 21 сеанс, 3 ученика, с 2026-12-19 08:05:09 по 2026-12-20 09:00:00.\n"
            "Пропущен файл x.csv: запись оборвана посреди поля в кавычках.\n");
  Table.Runs = 12;
  Table.Pupils = 1;
  Table.Skipped.clear();
  EXPECT_EQ(ClassTableSummary(Table, "t.csv", drill::TLanguage::English),
            "Table t.csv: 12 runs of 1 pupil, from 2026-12-19 08:05:09 to 2026-12-20 09:00:00.\n");
  // With no runs there is no period to tell, so the sentence is a different one and has no dates.
  EXPECT_EQ(ClassTableSummary(TClassTable{}, "t.csv", drill::TLanguage::Russian), "Таблица t.csv: записей нет.\n");
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A folder of records on the disk, gone with the test.
class ClassTableInAFolder : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each starts with just these two records. The
  // random number keeps test processes running at the same time out of each other's folder.
  ClassTableInAFolder()
      : Folder(fs::temp_directory_path() / fs::u8path("итоги-" + std::to_string(std::random_device{}()))) {
    fs::create_directory(Folder);
    Put("a.csv", RecordOf({"Иванов", 10, 1}));
    Put("b.csv", RecordOf({"Петрова", 20, 0}));
  }
  ~ClassTableInAFolder() override { fs::remove_all(Folder); }

  // Replaces a file that is already there. The stream is a temporary and closes at the end of the
  // statement, so the bytes are written before the next call reads the folder.
  void Put(const std::string& Name, const std::string& Bytes) const {
    std::ofstream(Folder / fs::u8path(Name), std::ios::binary) << Bytes;
  }
  // Reads in binary so that line ends and the UTF-8 mark stay as they are; a file that cannot be
  // opened gives an empty string.
  std::string Bytes(const std::string& Name) const {
    std::ifstream File(Folder / fs::u8path(Name), std::ios::binary);
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
  }
  TClassTableAnswer Make() const { return MakeClassTable(Folder.u8string(), false, drill::TLanguage::Russian); }

  fs::path Folder;
};

// The table is untouched between the two calls, so the second may write over it: same path, no
// word of a change, and no numbered table beside it.
TEST_F(ClassTableInAFolder, IsMadeAnewOverTheOneItWrote) {
  ASSERT_EQ(Make().ExitCode, 0);
  Put("c.csv", RecordOf({"Сидоров", 30, 0}));
  const TClassTableAnswer Answer = Make();
  ASSERT_EQ(Answer.ExitCode, 0) << Answer.Said;
  EXPECT_EQ(Answer.TablePath, (Folder / fs::u8path(ClassTableName)).u8string());
  EXPECT_EQ(Answer.Said.find("изменён"), std::string::npos) << Answer.Said;
  // The header and three records, the added one included.
  EXPECT_EQ(ParseCsv(Bytes(ClassTableName))->size(), 4u);
  EXPECT_FALSE(fs::exists(Folder / fs::u8path("итоги-класса-2.csv")));
}

TEST_F(ClassTableInAFolder, GoesBesideATableTheTeacherChanged) {
  ASSERT_EQ(Make().ExitCode, 0);
  // An added row is enough to make the table differ from what was written, so from here on it
  // belongs to the teacher.
  const std::string Typed = Bytes(ClassTableName) + "\r\nОценки в журнал;5;4\r\n";
  Put(ClassTableName, Typed);
  Put("c.csv", RecordOf({"Сидоров", 30, 0}));
  // The second pass finds the numbered table from the first, unchanged, and must write over it
  // rather than go on to number 3.
  for (int Again = 0; Again < 2; ++Again) {
    const TClassTableAnswer Answer = Make();
    ASSERT_EQ(Answer.ExitCode, 0) << Answer.Said;
    const std::string Beside = (Folder / fs::u8path("итоги-класса-2.csv")).u8string();
    EXPECT_EQ(Answer.TablePath, Beside);
    EXPECT_EQ(Answer.Said,
              "Таблица " + Beside + ": 3 сеанса, 3 ученика, с 2026-12-19 08:10:00 по 2026-12-19 08:30:00.\n"
              "Файл итоги-класса.csv изменён после того, как его записал тренажёр, и оставлен как есть: новая "
              "таблица записана рядом, в итоги-класса-2.csv.\n"
              "По ученикам: " + (Folder / fs::u8path("итоги-учеников.csv")).u8string() + ".\n");
    // The teacher's table must keep every byte, the typed row included, after each pass.
    EXPECT_EQ(Bytes(ClassTableName), Typed);
    EXPECT_EQ(ParseCsv(Bytes("итоги-класса-2.csv"))->size(), 4u);
    // The tables are not taken for records.
    EXPECT_EQ(Answer.Said.find("Пропущен"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(Folder / fs::u8path("итоги-класса-3.csv")));
}

}  // namespace
