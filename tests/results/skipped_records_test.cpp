// SPDX-License-Identifier: MIT
// A record the class table cannot take as one run is named among the skipped, never left out without a word and
// never taken for the run on one of its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charset.h"
#include "class_table.h"
#include "practice_run.h"
#include "results_text.h"
#include "run_record.h"

namespace {

using namespace drill::results;

// A finished run of two tasks, both solved, by Pupil.
std::string RecordBy(const std::string& Pupil) {
  drill::TRunFacts Facts;
  Facts.Start = std::chrono::system_clock::from_time_t(1797667200);
  Facts.End = Facts.Start + std::chrono::seconds(60);
  Facts.Started = Facts.Finished = true;
  Facts.Tasks = 2;
  Facts.Percent = 100;
  Facts.Grade = drill::GradeFor(Facts.Percent);
  for (int Task = 1; Task <= 2; ++Task)
    Facts.Done.push_back({Task, drill::Windows1251FromUtf8("Найдите x."), drill::TTaskOutcome::Solved, 10});
  return RecordText(Facts, {"pupil", "", "PC-01"}, Pupil, {"Тема", "set.txt", "AAAA0001"});
}

std::string DataLineOf(const std::string& Record) { return Record.substr(Record.find("\r\n") + 2); }

struct TDamaged {
  const char* Case;
  TRecordFile File;
};

class DamagedRecord : public ::testing::TestWithParam<TDamaged> {};

TEST_P(DamagedRecord, IsNamedAsSkippedAndTakenForNoRun) {
  const TClassTable Table =
      ClassTableOf({{"целая.csv", RecordBy("Целый")}, GetParam().File}, drill::TLanguage::Russian);
  ASSERT_EQ(Table.Skipped.size(), 1u) << GetParam().Case;
  EXPECT_EQ(Table.Skipped[0].Name, GetParam().File.Name);
  EXPECT_NE(Table.Skipped[0].Why, "");
  EXPECT_EQ(Table.Runs, 1) << GetParam().Case;
  ASSERT_EQ(Table.Lines.size(), 2u) << GetParam().Case;
  EXPECT_EQ(Table.Lines[1][PupilColumn], "Целый");
  const std::string Said = ClassTableSummary(Table, "t.csv", drill::TLanguage::Russian);
  EXPECT_NE(Said.find("Пропущен файл " + GetParam().File.Name + ": "), std::string::npos) << Said;
}

INSTANTIATE_TEST_SUITE_P(
    EveryDamage, DamagedRecord,
    ::testing::Values(
        TDamaged{"a second line of data", {"две строки.csv", RecordBy("Первый") + DataLineOf(RecordBy("Второй"))}},
        TDamaged{"three lines of data",
                 {"три строки.csv",
                  RecordBy("Первый") + DataLineOf(RecordBy("Второй")) + DataLineOf(RecordBy("Третий"))}},
        TDamaged{"bytes that cannot be read", {"не читается.csv", RecordBy("Первый"), false}}));

}  // namespace
