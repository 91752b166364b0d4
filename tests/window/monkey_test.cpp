// SPDX-License-Identifier: MIT
// Random real input to the real window, as a class of children would give it: keys of every kind with any
// modifiers, input-method text, clicks and double clicks anywhere, the wheel, resizes, the help, the ends of pauses
// and closing the window at any moment. After every step the widgets must agree with the engine.
//
// The seed is printed; DRILL_MONKEY_SEED=<seed> replays a run and DRILL_MONKEY_STEPS=<n> sets its length.

#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "answer_check.h"
#include "catalogue.h"
#include "engine_invariants.h"
#include "engine_state.h"
#include "form_fixture.h"
#include "practice_run.h"

namespace {

constexpr int DefaultSteps = 3000;
// Steps the monkey spends on a result screen before it closes the window and opens a new one.
constexpr int StepsOnResultScreen = 40;
// The pause ends only when the monkey says so, so that a seed replays exactly whatever the machine's speed.
constexpr int NeverMilliseconds = 24 * 60 * 60 * 1000;

struct TKey {
  Qt::Key Key;
  const char* Text;
};

const TKey OtherKeys[] = {
    {Qt::Key_Escape, "\x1b"}, {Qt::Key_Left, ""},      {Qt::Key_Right, ""},    {Qt::Key_Up, ""},
    {Qt::Key_Down, ""},       {Qt::Key_Home, ""},      {Qt::Key_End, ""},      {Qt::Key_PageUp, ""},
    {Qt::Key_PageDown, ""},   {Qt::Key_Tab, "\t"},     {Qt::Key_Backtab, ""},  {Qt::Key_Return, "\r"},
    {Qt::Key_Enter, "\r"},    {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}, {Qt::Key_Insert, ""},
    {Qt::Key_Space, " "},     {Qt::Key_F1, ""},        {Qt::Key_F10, ""},      {Qt::Key_Alt, ""},
    {Qt::Key_Shift, ""},      {Qt::Key_Control, ""},   {Qt::Key_Menu, ""},
};

// Latin, digits, every ASCII punctuation mark, Cyrillic, Windows-1251's other letters and signs, and characters
// the code page lacks.
const QString TypedCharacters = QString::fromUtf8(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"
    "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    "ЂЃЉЊЌЋЏђѓљњќћџЎўЈҐЄЇІіґєјЅѕї€‚„…†‡‰‹›‘’“”•–—™№«»§©®°±µ¶·¤¦¬"
    "ßéñőǅ中ﬁ\u0301\u200b");

const char* const CommitStrings[] = {"", "p", "ф", "€", "日本語", "😀", "e\u0301", "programм", "\u202e", "\xef\xbf\xbf"};

const QString Verdicts[] = {"Правильно !", "Ошибка !!"};

unsigned SeedFromEnvironmentOrClock() {
  bool Given = false;
  const unsigned Seed = qEnvironmentVariable("DRILL_MONKEY_SEED").toUInt(&Given);
  if (Given) return Seed;
  return static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
}

int StepsFromEnvironment() {
  bool Given = false;
  const int Steps = qEnvironmentVariable("DRILL_MONKEY_STEPS").toInt(&Given);
  return Given && Steps > 0 ? Steps : DefaultSteps;
}

class Monkey : public FormTest {
 protected:
  int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Random); }
  bool OneIn(int Count) { return Pick(Count) == 0; }

  void OpenWindow() {
    Form.reset();
    ResetEngineState();
    Draws.Reset(static_cast<unsigned>(Random()));
    Open(1 + Pick(5));
    Timer1->SetInterval(NeverMilliseconds);
    ++Windows;
    StepsSinceResult = 0;
  }

  // One random step; returns what it did, for the report of a failure.
  std::string Step() {
    if (drill::TasksStarted > drill::TasksPerRun() && ++StepsSinceResult > StepsOnResultScreen) {
      ++ResultScreens;
      return CloseWindow();
    }
    const int Choice = Pick(1000);
    if (Choice < 350) return PressKey();
    if (Choice < 380) return PressEsc();
    if (Choice < 430) return CommitText();
    if (Choice < 500) return RestoreABlank();
    if (Choice < 630) return ClickCell();
    if (Choice < 750) return ClickAnywhere();
    if (Choice < 800) return TurnWheel();
    if (Choice < 850) return Resize();
    if (Choice < 890) return ToggleHelp();
    if (Choice < 995) return EndPause();
    return CloseWindow();
  }

  std::string PressKey() {
    TKey Key{Qt::Key_unknown, ""};
    QString Text;
    if (OneIn(3)) {
      Key = OtherKeys[Pick(std::size(OtherKeys))];
      Text = QString::fromUtf8(Key.Text);
    } else {
      const QChar Character = TypedCharacters[Pick(TypedCharacters.size())];
      Text = Character;
      Key.Key = static_cast<Qt::Key>(Character.toUpper().unicode());
    }
    Qt::KeyboardModifiers Modifiers;
    if (OneIn(4)) Modifiers |= Qt::ShiftModifier;
    if (OneIn(6)) Modifiers |= Qt::ControlModifier;
    if (OneIn(6)) Modifiers |= Qt::AltModifier;
    // With Ctrl a letter types its control character, as X11 reports it.
    if ((Modifiers & Qt::ControlModifier) && Text.size() == 1 && Text[0] >= 'a' && Text[0] <= 'z')
      Text = QChar(Text[0].unicode() & 0x1F);
    QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), Key.Key, Text, Modifiers);
    return "key " + QString::number(Key.Key, 16).toStdString() + " \"" + Text.toStdString() + "\" modifiers " +
           QString::number(Modifiers.toInt(), 16).toStdString();
  }

  std::string PressEsc() {
    QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), Qt::Key_Escape, "\x1b", Qt::NoModifier);
    return "Esc";
  }

  // What a student who knows the answer does: clicks a cell that shows "_" and types its character.
  std::string RestoreABlank() {
    std::vector<std::pair<int, int>> Blanks;
    for (int Row = 0; Row < drill::GridRows; ++Row)
      for (int Col = 0; Col < drill::GridColumns; ++Col)
        if (Grid->Cell(Col, Row) == "_") Blanks.emplace_back(Col, Row);
    if (Blanks.empty() || !Grid->isVisible()) return "no blank to restore";
    const auto [Col, Row] = Blanks[Pick(static_cast<int>(Blanks.size()))];
    Click(Grid->mapTo(Form.get(), Grid->CellRect(Col, Row).center()), Qt::LeftButton);
    const char Hidden = static_cast<char>(drill::SourceLines[Row + 1].Char(Col + 1));
    QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), static_cast<Qt::Key>(QChar(Hidden).toUpper().unicode()),
                        QString(QChar(Hidden)), Qt::NoModifier);
    return "restore cell " + std::to_string(Col) + ", " + std::to_string(Row) + " with " + Hidden;
  }

  std::string CommitText() {
    const char* Text = CommitStrings[Pick(std::size(CommitStrings))];
    QInputMethodEvent Event(OneIn(3) ? QString::fromUtf8(Text) : QString(), {});
    Event.setCommitString(QString::fromUtf8(Text));
    QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
    QApplication::sendEvent(Target, &Event);
    return std::string("input method \"") + Text + "\"";
  }

  std::string Click(QPoint At) {
    const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                       Qt::MiddleButton};
    return Click(At, Buttons[Pick(std::size(Buttons))]);
  }

  // A point of the window, clipped to what the window shows: a control scrolled out of view cannot be clicked.
  std::string Click(QPoint At, Qt::MouseButton Button) {
    At.setX(std::clamp(At.x(), 0, Form->width() - 1));
    At.setY(std::clamp(At.y(), 0, Form->height() - 1));
    const Qt::KeyboardModifiers Modifiers = OneIn(5) ? Qt::ShiftModifier : Qt::NoModifier;
    // A context menu (the help text and the scroll bars have one) runs a loop of its own: the student dismisses
    // it, each time it comes up.
    QTimer DismissMenus;
    QObject::connect(&DismissMenus, &QTimer::timeout, [] {
      if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
    });
    DismissMenus.start(0);
    const bool Double = OneIn(4);
    if (Double)
      QTest::mouseDClick(Form->windowHandle(), Button, Modifiers, At);
    else
      QTest::mouseClick(Form->windowHandle(), Button, Modifiers, At);
    return std::string(Double ? "double click " : "click ") + std::to_string(Button) + " at " +
           std::to_string(At.x()) + ", " + std::to_string(At.y());
  }

  std::string ClickCell() {
    if (!Grid->isVisible()) return ClickAnywhere();
    const QPoint InGrid = Grid->CellRect(Pick(drill::GridColumns), Pick(drill::GridRows)).center();
    return Click(Grid->mapTo(Form.get(), InGrid));
  }

  std::string ClickAnywhere() {
    QWidget* const Targets[] = {Form.get(), MainMenu1, Label1, Label2, Label5, Memo1, Grid};
    QWidget* Target = Targets[Pick(std::size(Targets))];
    if (Target == MainMenu1 && OneIn(2))
      return Click(MainMenu1->mapTo(Form.get(), MainMenu1->actionGeometry(N1).center()));
    const QPoint Inside(Pick(std::max(1, Target->width())), Pick(std::max(1, Target->height())));
    return Click(Target == Form.get() ? Inside : Target->mapTo(Form.get(), Inside));
  }

  std::string TurnWheel() {
    const int Deltas[] = {120, -120, 60, -60, 1, -1, 2400, -2400, INT_MAX, INT_MIN};
    const int Delta = Deltas[Pick(std::size(Deltas))];
    const QPoint At(Pick(Form->width()), Pick(Form->height()));
    QWidget* Target = Form->childAt(At) ? Form->childAt(At) : Form.get();
    const QPoint Local = Target->mapFrom(Form.get(), At);
    const bool Sideways = OneIn(4);
    QWheelEvent Event(Local, Form->mapToGlobal(At), {}, Sideways ? QPoint(Delta, 0) : QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Target, &Event);
    return "wheel " + std::to_string(Delta) + (Sideways ? " sideways" : "");
  }

  std::string Resize() {
    if (OneIn(4)) {
      Form->showMaximized();
      QCoreApplication::processEvents();
      return "maximise";
    }
    const QSize Size = OneIn(3) ? QSize(100, 100) : QSize(100 + Pick(1100), 100 + Pick(800));
    Form->showNormal();
    Form->resize(Size);
    QCoreApplication::processEvents();
    return "resize to " + std::to_string(Size.width()) + " x " + std::to_string(Size.height());
  }

  std::string ToggleHelp() {
    N1->trigger();
    return "help";
  }

  std::string EndPause() {
    if (!Timer1->Enabled()) return "no pause to end";
    Timer1->OnTimer();
    ++PausesEnded;
    return "end of the pause";
  }

  // Closing at any moment ends the window, and its timer with it: nothing ticks into the engine afterwards.
  std::string CloseWindow() {
    const bool Pausing = Timer1->Enabled();
    const int TasksAtClose = drill::TasksStarted;
    QPointer<TTimer> Timer = Timer1;
    EXPECT_TRUE(Form->close());
    Form.reset();
    EXPECT_TRUE(Timer.isNull());
    EXPECT_EQ(drill::TasksStarted, TasksAtClose);
    OpenWindow();
    return Pausing ? "close during the pause, open again" : "close, open again";
  }

  void ExpectWidgetsAgreeWithTheEngine() {
    int VerdictsShown = 0;
    for (QLabel* Label : {Label1, Label2, Label3, Label4, Label5})
      for (const QString& Verdict : Verdicts)
        if (Label->isVisible() && Label->text().contains(Verdict)) ++VerdictsShown;
    EXPECT_LE(VerdictsShown, 1);
    const bool VerdictShown = Label5->isVisible() && !Label5->text().isEmpty();
    if (VerdictShown) {
      EXPECT_TRUE(Label5->text() == Verdicts[0] || Label5->text() == Verdicts[1]) << Label5->text().toStdString();
    }
    EXPECT_EQ(VerdictShown, Timer1->Enabled()) << "a verdict is shown exactly while the pause runs";

    EXPECT_EQ(LinesFault(), "");
    TGridTexts Texts;
    for (int Col = 0; Col < drill::GridColumns; ++Col)
      for (int Row = 0; Row < drill::GridRows; ++Row) Texts[Col][Row] = Grid->Cell(Col, Row).toStdString();
    EXPECT_EQ(CellsFault(Texts), "");
    EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), std::make_pair(int(drill::SelCol), int(drill::SelRow)));

    const bool ResultScreen = drill::TasksStarted > drill::TasksPerRun();
    // The keys of a task go to the grid: no other control takes the window's focus, but the menu bar while Alt
    // leads through it, as on every desktop.
    if (!ResultScreen) {
      EXPECT_TRUE(Form->focusWidget() == Grid || Form->focusWidget() == MainMenu1)
          << "the focus is with " << (Form->focusWidget() ? Form->focusWidget()->metaObject()->className() : "none");
    }
    EXPECT_LE(drill::TasksStarted, drill::TasksPerRun() + 1);
    EXPECT_EQ(Grid->isHidden(), ResultScreen);
    EXPECT_EQ(Grid->isEnabled(), !ResultScreen);
    if (ResultScreen) {
      EXPECT_FALSE(Label5->isVisible());
    }
  }

  std::mt19937 Random;
  int Windows = 0;
  int PausesEnded = 0;
  int StepsSinceResult = 0;
  int ResultScreens = 0;
};

TEST_F(Monkey, RandomInputKeepsTheWindowInAgreementWithTheEngine) {
  const unsigned Seed = SeedFromEnvironmentOrClock();
  const int Steps = StepsFromEnvironment();
  std::printf("monkey: seed %u, %d steps; DRILL_MONKEY_SEED=%u replays this run\n", Seed, Steps, Seed);
  Random.seed(Seed);
  OpenWindow();
  int Done = 0;
  while (Done < Steps && !HasFailure()) {
    const std::string What = Step();
    ++Done;
    SCOPED_TRACE("seed " + std::to_string(Seed) + ", step " + std::to_string(Done) + ": " + What);
    ExpectWidgetsAgreeWithTheEngine();
  }
  std::printf("monkey: %d steps, %d windows, %d pauses ended, %d result screens\n", Done, Windows, PausesEnded,
              ResultScreens);
}

}  // namespace
