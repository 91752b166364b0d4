// SPDX-License-Identifier: MIT
// The door of a run's results: one record once the result is on screen, an unfinished one when the run is closed
// before, and the result screen's line when it could not be written.
#include "results_door.h"

#include <gtest/gtest.h>

#include "answer_check.h"
#include "csv_text.h"
#include "done_count.h"
#include "engine_state.h"
#include "hanging_share.h"
#include "memory_folder.h"
#include "practice_run.h"

namespace {

using namespace drill::results;
using std::chrono::milliseconds;

// Plays a run through the engine's events and checks what the door leaves in a folder and on the
// result screen. The fixture holds a folder in memory and a door that writes into it; Finish
// brings a run to its result, and a later AfterEvent or Close lets the door act. Record reads the
// single file back as fields to compare. The hanging tests build a second door, Late, with a
// shorter last duration and a callback to wait on, because its outcome still changes after Close.
class ResultsDoor : public EngineTest {
 protected:
  // Stays above Door, whose initializer uses this pointer: members are built in the order they are
  // declared.
  std::shared_ptr<TMemoryFolder> Folder = std::make_shared<TMemoryFolder>();
  TResultsDoor Door{TResultsPlace{"/srv/итоги", Folder, {"Тема", "set.txt", "ABCD0123"}},
                    TWho{"ivanov", "Иванов Пётр", "PC-07"},
                    [] {},
                    {milliseconds(10), milliseconds(50), milliseconds(1000)}};

  // The only record's line of data.
  std::vector<std::string> Record() {
    const auto Files = Folder->Files();
    EXPECT_EQ(Files.size(), 1u);
    // A fatal ASSERT cannot stand in a function that returns a value, so the empty case leaves
    // here, before begin() is dereferenced again.
    if (Files.empty()) return {};
    EXPECT_NE(Files.begin()->first.find("_PC-07_ivanov"), std::string::npos) << Files.begin()->first;
    const auto Lines = ParseCsv(Files.begin()->second);
    // A good record parses to two lines, headings and data; anything else comes back as an empty
    // vector.
    return Lines && Lines->size() == 2 ? Lines->back() : std::vector<std::string>{};
  }

  // Gives up the first task with Escape, then restores the blanks of the next. The door is told of
  // an event midway, when no result is shown yet, and not of the last step, so the caller's own
  // AfterEvent is what makes it write.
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
  Door.AfterEvent();
  // The repeated AfterEvent and the Close must add nothing: Record fails on a second file.
  Door.AfterEvent();
  Door.Close();
  const std::vector<std::string> Fields = Record();
  ASSERT_EQ(Fields.size(), static_cast<std::size_t>(FixedColumns + 2 * ColumnsPerTask));
  EXPECT_EQ(Fields[PupilColumn], "Иванов Пётр");
  EXPECT_EQ(Fields[GradeColumn], "не засчитано");
  EXPECT_EQ(Fields[StateColumn], "завершён");
  EXPECT_EQ(Fields[FingerprintColumn], "ABCD0123");
  EXPECT_EQ(Door.ScreenLine(), "");
}

// No result comes up here, so the record is left to Close. One task given up makes one error and
// one group of task columns, with the task's number at offset 0 and its outcome at offset 2.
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

// ResultsDoor already brings the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second base.
class NotSaved : public ResultsDoor, public ::testing::WithParamInterface<TFailure> {};

TEST_P(NotSaved, IsSaidInOneLineInWordsWithTheFolder) {
  Folder->FailWith(GetParam().Fault);
  Finish();
  Door.AfterEvent();
  Door.Close();
  EXPECT_EQ(Door.ScreenLine(), GetParam().Line);
}

// NoFolderAbove names the parent and the folder to be made apart, «/srv» and «итоги»; the other
// lines give the whole path.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, NotSaved,
    ::testing::Values(
        TFailure{TFolderFault::NoFolderAbove,
                 "Результат не сохранён: нет папки «/srv», в которой создаётся папка «итоги»."},
        TFailure{TFolderFault::NotAFolder, "Результат не сохранён: «/srv/итоги» — не папка."},
        TFailure{TFolderFault::NoPermission, "Результат не сохранён: нет права записи в папку «/srv/итоги»."},
        TFailure{TFolderFault::ReadOnly, "Результат не сохранён: нет права записи в папку «/srv/итоги»: она открыта только для чтения."},
        TFailure{TFolderFault::DiskFull, "Результат не сохранён: нет места на диске с папкой «/srv/итоги»."},
        TFailure{TFolderFault::NotAvailable, "Результат не сохранён: папка «/srv/итоги» не отвечает или недоступна."},
        TFailure{TFolderFault::NameTooLong, "Результат не сохранён: путь к папке «/srv/итоги» слишком длинный."},
        TFailure{TFolderFault::BadName, "Результат не сохранён: папка «/srv/итоги» не принимает такое имя файла."},
        TFailure{TFolderFault::Busy, "Результат не сохранён: файл в папке «/srv/итоги» занят другой программой."},
        TFailure{TFolderFault::NoResources,
                 "Результат не сохранён: не хватило памяти компьютера для записи в папку «/srv/итоги»."},
        TFailure{TFolderFault::Unsupported,
                 "Результат не сохранён: папка «/srv/итоги» не поддерживает нужных для записи действий с файлами."},
        TFailure{TFolderFault::Other, "Результат не сохранён: система не дала записать файл в папку «/srv/итоги»."}));

TEST_F(ResultsDoor, AShareThatHangsIsSaidToGiveNoAnswerThenToHaveSavedOnceItAnswers) {
  // Declared before Late, which holds its callback, so that it is destroyed after the door.
  TDoneCount Written;
  TResultsDoor Late{TResultsPlace{"/srv/итоги", Folder, {"Тема", "set.txt", "ABCD0123"}},
                    TWho{"ivanov", "Иванов Пётр", "PC-07"}, Written.Callback(),
                    {milliseconds(10), milliseconds(50), milliseconds(200)}};
  Folder->Hang();
  Finish();
  Late.AfterEvent();
  // Close has to find the write already stuck; without this wait it could run before the write had
  // reached the folder.
  Folder->WaitUntilHanging();
  EXPECT_EQ(Late.ScreenLine(), "");
  Late.Close();
  // Close stops waiting but does not cancel the write: once Release lets the folder answer, the
  // same record lands, the line changes and WrittenName is filled.
  EXPECT_EQ(Late.ScreenLine(), "Результат не сохранён: папка «/srv/итоги» не отвечает.");
  EXPECT_EQ(Late.WrittenName(), "");
  Folder->Release();
  ASSERT_TRUE(Written.Wait(2));
  EXPECT_EQ(Late.ScreenLine(), "Результат сохранён: папка «/srv/итоги» ответила с опозданием.");
  EXPECT_NE(Late.WrittenName(), "");
  EXPECT_EQ(Record()[StateColumn], "завершён");
}

// A real folder that hangs past the deadline and then answers: the record lands once, the screen's line follows it,
// and the class table counts it once.
TEST_F(ResultsDoor, ARealShareThatAnswersLateHoldsTheRecordOnce) {
  THangingShare Share;
  if (!Share.Refused().empty()) GTEST_SKIP() << Share.Refused();
  TDoneCount Written;
  TResultsDoor Late{TResultsPlace{Share.Path(), RecordFolderAt(Share.Path()), {"Тема", "set.txt", "ABCD0123"}},
                    TWho{"ivanov", "Иванов Пётр", "PC-07"}, Written.Callback(),
                    {milliseconds(10), milliseconds(50), milliseconds(300)}};
  Finish();
  Late.AfterEvent();
  Share.WaitUntilHanging();
  Late.Close();
  EXPECT_EQ(Late.ScreenLine(), "Результат не сохранён: папка «" + Share.Path() + "» не отвечает.");
  Share.Answer();
  ASSERT_TRUE(Written.Wait(2));
  EXPECT_EQ(Late.ScreenLine(), "Результат сохранён: папка «" + Share.Path() + "» ответила с опозданием.");
  std::vector<TRecordFile> Files;
  // Reads the folder behind the share, not the path that hung.
  ASSERT_EQ(ReadFolder(Share.Backing(), Files).Fault, TFolderFault::None);
  ASSERT_EQ(Files.size(), 1u) << Files.front().Name;
  EXPECT_EQ(Files[0].Name, Late.WrittenName());
  const TClassTable Table = ClassTableOf(Files, drill::TLanguage::Russian);
  EXPECT_EQ(Table.Runs, 1);
  EXPECT_TRUE(Table.Skipped.empty());
}

TEST_F(ResultsDoor, AMissingFolderIsMadeAndTheRecordWritten) {
  Folder->Unmake(false);
  Finish();
  Door.AfterEvent();
  Door.Close();
  EXPECT_EQ(Door.ScreenLine(), "");
  EXPECT_EQ(Record()[StateColumn], "завершён");
}

// The time is the run's End, 08:05:09 in UTC. Backslash, colon, space, quote and full stop each
// become one underscore and runs are not merged, so the computer gives PC_07__a_ and the joining
// underscore follows it. Cyrillic letters stay.
TEST(RecordStem, NamesTheDayTheComputerAndTheAccountAsAFileNameTakesThem) {
  drill::TRunFacts Facts;
  Facts.End = std::chrono::system_clock::from_time_t(1797667509);
  EXPECT_EQ(RecordStem(Facts, {"DOM\\Пётр И.", "", "PC:07 \"a\""}), "2026-12-19_08-05-09_PC_07__a__DOM_Пётр_И_");
}

}  // namespace
