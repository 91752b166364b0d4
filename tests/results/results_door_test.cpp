// SPDX-License-Identifier: MIT
// The door of a run's results: one record once the result is on screen, an unfinished one when the run is closed
// before, and the result screen's line when it could not be written.
#include "results_door.h"

#include <gtest/gtest.h>

#include "answer_check.h"
#include "csv_text.h"
#include "engine_state.h"
#include "memory_folder.h"
#include "practice_run.h"

namespace {

using namespace drill::results;
using std::chrono::milliseconds;

class ResultsDoor : public EngineTest {
 protected:
  // Declared before Door, whose initializer uses it; members are built in the order of
  // declaration.
  std::shared_ptr<TMemoryFolder> Folder = std::make_shared<TMemoryFolder>();
  // The path appears in messages, while the writes go to Folder in memory. The short times let the
  // tests of failing and hanging folders end quickly.
  TResultsDoor Door{TResultsPlace{"/srv/итоги", Folder, {"Тема", "set.txt", "ABCD0123"}},
                    TWho{"ivanov", "Иванов Пётр", "PC-07"},
                    [] {},
                    {milliseconds(10), milliseconds(50), milliseconds(1000)}};

  // The only record's line of data.
  std::vector<std::string> Record() {
    const auto Files = Folder->Files();
    EXPECT_EQ(Files.size(), 1u);
    // The expectation above does not stop the test, so an empty folder must return here before
    // begin() is read.
    if (Files.empty()) return {};
    EXPECT_NE(Files.begin()->first.find("_PC-07_ivanov"), std::string::npos) << Files.begin()->first;
    const auto Lines = ParseCsv(Files.begin()->second);
    // A good file is a header and one line of data. Anything else gives an empty list, which the
    // callers' size check catches before they index into it.
    return Lines && Lines->size() == 2 ? Lines->back() : std::vector<std::string>{};
  }

  // Plays two tasks, the first given up and the second restored, and stops just short of the
  // AfterEvent that lets the door see the result. Tests make that call themselves.
  void Finish() {
    StartRun(1);
    drill::StringGrid1KeyPress(drill::EscapeKey);
    EndPause(2);
    Door.AfterEvent();
    RestoreAllBlanks();
    EndPause();
  }
};

TEST_F(ResultsDoor, WritesOneRecordOnceTheResultIsOnScreen) {
  Finish();
  EXPECT_TRUE(Folder->Files().empty()) << "written before the result was on screen";
  // The second call must not leave a second record. Close comes before the folder is read because
  // the writing is done on another thread.
  Door.AfterEvent();
  Door.AfterEvent();
  Door.Close();
  const std::vector<std::string> Fields = Record();
  ASSERT_EQ(Fields.size(), static_cast<std::size_t>(FixedColumns + 2 * ColumnsPerTask));
  EXPECT_EQ(Fields[PupilColumn], "Иванов Пётр");
  EXPECT_EQ(Fields[GradeColumn], "не засчитано");
  EXPECT_EQ(Fields[StateColumn], "завершён");
  EXPECT_EQ(Fields[FingerprintColumn], "ABCD0123");
  EXPECT_EQ(Door.NotSaved(), "");
}

// The run is closed during its second task, so the record holds just the one done: 14 + 4 = 18
// fields, with number 3 in the first task field and the outcome two fields on. The name asked for
// replaces the account's full name.
TEST_F(ResultsDoor, ARunClosedBeforeItsResultLeavesAnUnfinishedRecord) {
  Door.SetAskedName("Сидорова Анна");
  StartRun(3);
  drill::StringGrid1KeyPress(drill::EscapeKey);
  EndPause(5);
  Door.AfterEvent();
  Door.Close();
  const std::vector<std::string> Fields = Record();
  ASSERT_EQ(Fields.size(), static_cast<std::size_t>(FixedColumns + ColumnsPerTask));
  EXPECT_EQ(Fields[PupilColumn], "Сидорова Анна");
  EXPECT_EQ(Fields[StateColumn], "не завершён");
  EXPECT_EQ(Fields[TasksColumn], "1");
  EXPECT_EQ(Fields[ErrorsColumn], "1");
  EXPECT_EQ(Fields[FixedColumns], "3");
  EXPECT_EQ(Fields[FixedColumns + 2], "не решено");
}

struct TFailure {
  TFolderFault Fault;
  const char* Line;
};

// The parameter comes through WithParamInterface because the fixture already has a test base;
// TestWithParam would add a second.
class NotSaved : public ResultsDoor, public ::testing::WithParamInterface<TFailure> {};

TEST_P(NotSaved, IsSaidInOneLine) {
  Folder->FailWith(GetParam().Fault);
  Finish();
  Door.AfterEvent();
  Door.Close();
  EXPECT_EQ(Door.NotSaved(), GetParam().Line);
}

// The number is shown for Other alone, and 28 is the code that TMemoryFolder returns with each
// fault set by FailWith.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, NotSaved,
    ::testing::Values(TFailure{TFolderFault::NoFolder, "Результат не сохранён: нет папки «/srv/итоги»."},
                      TFailure{TFolderFault::NotAFolder, "Результат не сохранён: «/srv/итоги» — не папка."},
                      TFailure{TFolderFault::NoPermission,
                               "Результат не сохранён: нет права записи в папку «/srv/итоги»."},
                      TFailure{TFolderFault::DiskFull, "Результат не сохранён: диск заполнен."},
                      TFailure{TFolderFault::Other, "Результат не сохранён: ошибка записи 28."}));

// While the write hangs its outcome is unknown, so the line is empty; Close stops waiting and
// settles it as no answer. Release comes last, to free the blocked thread.
TEST_F(ResultsDoor, AShareThatHangsIsSaidToGiveNoAnswer) {
  Folder->Hang();
  Finish();
  Door.AfterEvent();
  Folder->WaitUntilHanging();
  EXPECT_EQ(Door.NotSaved(), "");
  Door.Close();
  EXPECT_EQ(Door.NotSaved(), "Результат не сохранён: папка «/srv/итоги» не отвечает.");
  Folder->Release();
}

// The stem takes its time from the run's end. A backslash, colon, space, dot or quote each becomes
// one underscore, with no merging: PC:07 "a" gives PC_07__a_, and the separator adds another.
// Cyrillic letters stay.
TEST(RecordStem, NamesTheDayTheComputerAndTheAccountAsAFileNameTakesThem) {
  drill::TRunFacts Facts;
  Facts.End = std::chrono::system_clock::from_time_t(1797667509);
  EXPECT_EQ(RecordStem(Facts, {"DOM\\Пётр И.", "", "PC:07 \"a\""}), "2026-12-19_08-05-09_PC_07__a__DOM_Пётр_И_");
}

}  // namespace
