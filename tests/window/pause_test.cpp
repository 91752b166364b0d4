// SPDX-License-Identifier: MIT
#include <QElapsedTimer>
#include <QTest>

#include "form_fixture.h"
#include "practice_run.h"

namespace {

class Pause : public FormTest {};

// The one test that takes real time.
TEST_F(Pause, EndsOneSecondAfterTheFirstVerdictWhateverFollows) {
  Open(1, true);
  RestoreAllBlanks(false);
  QElapsedTimer SinceVerdict;
  SinceVerdict.start();
  ASSERT_TRUE(Label5->isVisible());
  QTest::qWait(400);
  EXPECT_EQ(drill::TasksStarted, 1);
  Click(0, 0);
  QTest::keyClick(Grid, 'p');  // right again: a second verdict
  EXPECT_EQ(Label5->text(), "Правильно !");
  ASSERT_TRUE(QTest::qWaitFor([] { return drill::TasksStarted == 2; }, 3000));
  const qint64 Elapsed = SinceVerdict.elapsed();
  EXPECT_GE(Elapsed, 1000);
  EXPECT_LT(Elapsed, 1350);  // a restarted pause would end at 1400 ms at the earliest
  EXPECT_FALSE(Label5->isVisible());
  EXPECT_FALSE(Timer1->Enabled());
}

}  // namespace
