// SPDX-License-Identifier: MIT
// Closing the window ends the program at any moment: the event loop returns, the form goes with its timer, and no
// tick reaches the engine afterwards, not even when the window was closed during a pause.

#include <QPointer>
#include <QTest>

#include <ostream>

#include "form_fixture.h"
#include "practice_run.h"

namespace {

enum class TMoment { TaskOnScreen, HelpShown, Pause, PauseOfTheLastTask, ResultScreen };

struct TCase {
  const char* Name;
  TMoment Moment;
};

// By name: gtest would otherwise print the bytes of the struct, padding included.
void PrintTo(const TCase& Case, std::ostream* Out) { *Out << Case.Name; }

// A pause that cannot end by itself while the test runs; each test ends it when it needs to.
constexpr int LongPauseMilliseconds = 60 * 60 * 1000;
constexpr int ExecTimeoutMilliseconds = 10000;

class Closing : public FormTest, public ::testing::WithParamInterface<TCase> {
 protected:
  void Tick(int NextKind = 0) {
    if (NextKind > 0) Draws.Script = {NextKind - 1};
    ASSERT_TRUE(Timer1->Enabled());
    Timer1->OnTimer();
  }

  void ReachMoment(TMoment Moment) {
    Open(2);
    Timer1->SetInterval(LongPauseMilliseconds);
    switch (Moment) {
      case TMoment::TaskOnScreen: break;
      case TMoment::HelpShown: N1->trigger(); break;
      case TMoment::Pause: Key(Qt::Key_Escape); break;
      case TMoment::PauseOfTheLastTask:
        Key(Qt::Key_Escape);
        Tick(5);
        Key(Qt::Key_Escape);
        break;
      case TMoment::ResultScreen:
        Key(Qt::Key_Escape);
        Tick(5);
        Key(Qt::Key_Escape);
        Tick();
        break;
    }
  }

  // Closes the window from inside the event loop, as the window manager does; the event loop's result.
  int CloseWhileRunning() {
    QTimer::singleShot(0, Form.get(), &QWidget::close);
    QTimer Guard;  // a window that does not close fails the test instead of hanging it
    Guard.setSingleShot(true);
    QObject::connect(&Guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    Guard.start(ExecTimeoutMilliseconds);
    return QApplication::exec();
  }
};

TEST_P(Closing, EndsTheEventLoopAndTheFormTakesItsTimerAlong) {
  ReachMoment(GetParam().Moment);
  const bool Pausing = Timer1->Enabled();
  const int TasksAtClose = drill::TasksStarted;
  const int ErrorsAtClose = drill::ErrorCount;

  EXPECT_EQ(CloseWhileRunning(), 0);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(drill::TasksStarted, TasksAtClose);

  QPointer<TTimer> Timer = Timer1;
  // A pause cut short now: a timer that outlived the form would tick at once into freed memory.
  if (Pausing) Timer1->SetInterval(1);
  Form.reset();
  EXPECT_TRUE(Timer.isNull());
  QTest::qWait(50);
  EXPECT_EQ(drill::TasksStarted, TasksAtClose);
  EXPECT_EQ(drill::ErrorCount, ErrorsAtClose);
}

INSTANTIATE_TEST_SUITE_P(Moments, Closing,
                         ::testing::Values(TCase{"TaskOnScreen", TMoment::TaskOnScreen},
                                           TCase{"HelpShown", TMoment::HelpShown}, TCase{"Pause", TMoment::Pause},
                                           TCase{"PauseOfTheLastTask", TMoment::PauseOfTheLastTask},
                                           TCase{"ResultScreen", TMoment::ResultScreen}),
                         [](const ::testing::TestParamInfo<TCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
