// SPDX-License-Identifier: MIT
// The window and the run's record: the result screen does not wait for the folder, says in one more line why the
// record was not saved, and closing the window early leaves an unfinished record.
#include <QTest>

#include "csv_text.h"
#include "form_fixture.h"
#include "memory_folder.h"
#include "practice_run.h"
#include "pupil_name.h"
#include "run_facts.h"
#include "run_record.h"

namespace {

using namespace drill::results;
using std::chrono::milliseconds;

// Plays a run of two tasks to its end, or closes the window before it, and checks the line under
// the result and the files left in a folder kept in memory. The folder is told to hang or fail
// before the result is reached, since reaching it starts the write. The outcome comes to the label
// through the event loop, so the tests wait with qWaitFor. Closing the window is the other way to
// a record, and a run must leave no more than one.
constexpr int LongPauseMilliseconds = 60 * 60 * 1000;

class ResultsWindow : public FormTest {
 protected:
  void OpenWithResults() {
    Open(2);
    // An hour, so the pause does not end by itself and the tests call OnTimer() when they want the
    // next step.
    Timer1->SetInterval(LongPauseMilliseconds);
    // The path serves for the messages only, as the writes go to Folder. The times are short, so
    // that a hanging folder is reported well within the 5000 ms the tests wait.
    Form->KeepResults({"/srv/итоги 7 Б", Folder, {"Тема", "set.txt", "ABCD0123"}}, {"ivanov", "Иванов", "PC"},
                      {milliseconds(10), milliseconds(60), milliseconds(400)});
    NotSaved = Form->findChild<QLabel*>("LabelNotSaved");
    ASSERT_TRUE(NotSaved);
  }

  // Both tasks given up, each pause ended by its tick.
  void ReachTheResult() {
    Key(Qt::Key_Escape);
    // Set before the tick, because the tick starts the second task and that takes the draw.
    Draws.Script = {4};
    Timer1->OnTimer();
    Key(Qt::Key_Escape);
    Timer1->OnTimer();
    ASSERT_TRUE(drill::RunFacts().Finished);
  }

  // Shared with the form, so a test can still read the files after the form is destroyed.
  std::shared_ptr<TMemoryFolder> Folder = std::make_shared<TMemoryFolder>();
  // Owned by the form as its child, so not to be used after Form.reset().
  QLabel* NotSaved = nullptr;
};

TEST_F(ResultsWindow, AShareThatHangsNeitherHoldsTheResultNorTheKeys) {
  OpenWithResults();
  Folder->Hang();
  ReachTheResult();
  // The result is on screen while the write is still blocked in the folder.
  Folder->WaitUntilHanging();
  EXPECT_TRUE(Label4->isVisible());
  EXPECT_EQ(Label4->text(), QString::fromUtf8("Результат не засчитывается\u00A0"));
  EXPECT_TRUE(NotSaved->isHidden());
  // Showing and hiding the help proves that the window still answers while the write is blocked.
  N1->trigger();
  EXPECT_TRUE(Memo1->isVisible());
  N1->trigger();
  EXPECT_FALSE(Memo1->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return NotSaved->isVisible(); }, 5000));
  EXPECT_EQ(NotSaved->text(), QString::fromUtf8("Результат не сохранён: папка «/srv/итоги 7 Б» не отвечает."));
  // Frees the blocked write before the fixture is torn down.
  Folder->Release();
}

TEST_F(ResultsWindow, AShareThatAnswersLateTurnsTheLineToSaved) {
  OpenWithResults();
  Folder->Hang();
  ReachTheResult();
  ASSERT_TRUE(QTest::qWaitFor([&] { return NotSaved->isVisible(); }, 5000));
  EXPECT_EQ(NotSaved->text(), QString::fromUtf8("Результат не сохранён: папка «/srv/итоги 7 Б» не отвечает."));
  Folder->Release();
  const QString Saved = QString::fromUtf8("Результат сохранён: папка «/srv/итоги 7 Б» ответила с опозданием.");
  // The line is already visible with the earlier message, so the wait is for the text to change.
  ASSERT_TRUE(QTest::qWaitFor([&] { return NotSaved->text() == Saved; }, 5000)) << NotSaved->text().toStdString();
  EXPECT_TRUE(NotSaved->isVisible());
  // The new message is longer than the one before it, so the label has to grow or its end would be
  // cut off.
  EXPECT_GE(NotSaved->width(), NotSaved->fontMetrics().horizontalAdvance(Saved));
  // Closing the window writes nothing more: the late record is the run's one.
  Form->close();
  EXPECT_EQ(Folder->Files().size(), 1u);
  // A single attempt means that the blocked write itself went through, not a second try.
  EXPECT_EQ(Folder->Attempts(), 1);
}

TEST_F(ResultsWindow, TheLineComesUnderTheThreeOfTheResult) {
  OpenWithResults();
  Folder->FailWith(TFolderFault::DiskFull);
  ReachTheResult();
  ASSERT_TRUE(QTest::qWaitFor([&] { return NotSaved->isVisible(); }, 5000));
  EXPECT_EQ(NotSaved->text(),
            QString::fromUtf8("Результат не сохранён: нет места на диске с папкой «/srv/итоги 7 Б»."));
  EXPECT_EQ(Label2->text(), QString::fromUtf8("Всего заданий  2"));
  // Each task given up counts as an error, so two tasks make two.
  EXPECT_EQ(Label3->text(), QString::fromUtf8("Всего ошибок   2"));
  EXPECT_EQ(NotSaved->x(), Label4->x());
  EXPECT_GE(NotSaved->y(), Label4->geometry().bottom());
  EXPECT_EQ(NotSaved->font(), Label4->font());
  EXPECT_TRUE(Folder->Files().empty());
}

TEST_F(ResultsWindow, TheRecordNamesThePupilByTheNameAsked) {
  drill::SetPupilName("Петрова Анна");
  OpenWithResults();
  ReachTheResult();
  Form->close();
  // The name belongs to the whole process. It is cleared before the first ASSERT, which could
  // leave the test early and pass the name on to the next one.
  drill::SetPupilName({});
  ASSERT_EQ(Folder->Files().size(), 1u);
  const auto Lines = ParseCsv(Folder->Files().begin()->second);
  ASSERT_TRUE(Lines && Lines->size() == 2);
  EXPECT_EQ(Lines->back()[PupilColumn], "Петрова Анна");
  EXPECT_EQ(Lines->back()[LoginColumn], "ivanov");
}

TEST_F(ResultsWindow, ASavedRecordAddsNothingToTheScreen) {
  OpenWithResults();
  ReachTheResult();
  Form->close();
  // Read straight after close(), so the record must be in the folder by the time close() returns.
  ASSERT_EQ(Folder->Files().size(), 1u);
  // Lets queued events reach the form first, or a line about to appear would be missed.
  QCoreApplication::processEvents();
  EXPECT_TRUE(NotSaved->isHidden());
  const auto Lines = ParseCsv(Folder->Files().begin()->second);
  ASSERT_TRUE(Lines && Lines->size() == 2);
  EXPECT_EQ(Lines->back()[StateColumn], "завершён");
}

TEST_F(ResultsWindow, ClosingTheWindowDuringATaskLeavesAnUnfinishedRecord) {
  OpenWithResults();
  Key(Qt::Key_Escape);
  Draws.Script = {4};
  Timer1->OnTimer();
  Form->close();
  ASSERT_EQ(Folder->Files().size(), 1u);
  const auto Lines = ParseCsv(Folder->Files().begin()->second);
  ASSERT_TRUE(Lines && Lines->size() == 2);
  EXPECT_EQ(Lines->back()[StateColumn], "не завершён");
  // The task given up is counted; the second, still on screen when the window closes, is not.
  EXPECT_EQ(Lines->back()[TasksColumn], "1");
  // Closed once more, or destroyed: no second record.
  Form->close();
  Form.reset();
  EXPECT_EQ(Folder->Files().size(), 1u);
}

}  // namespace
