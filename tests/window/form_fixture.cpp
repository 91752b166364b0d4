// SPDX-License-Identifier: MIT
#include "form_fixture.h"

#include <QTest>

#include "catalogue.h"
#include "controls.h"
#include "engine_state.h"
#include "practice_run.h"
#include "random_source.h"

// Gives each form test a window with predictable tasks and drives it with simulated Qt input. The
// constructor resets the engine before it installs the scripted draws, and Open then builds the
// form and looks up its controls, so Open must come before any helper that uses Grid or Timer1.
// Click, Key and TypeText send events to the grid, and ArrowTo and RestoreAllBlanks build on them.
FormTest::FormTest() : Draws(TestDraws()) {
  ResetEngineState();
  Draws.Reset();
  drill::UseRandomSource(Draws);
}

FormTest::~FormTest() { Form.reset(); }

void FormTest::Open(int FirstKind, bool RealTimePause) {
  // Kinds count from 1 and draws from 0, so kind 3 is scripted as 2. The script must be in place
  // before the window starts its first task.
  Draws.Script = {FirstKind - 1};
  Form = std::make_unique<TForm1>();
  Grid = Form->findChild<TStringGrid*>("StringGrid1");
  Label1 = Form->findChild<QLabel*>("Label1");
  Label2 = Form->findChild<QLabel*>("Label2");
  Label3 = Form->findChild<QLabel*>("Label3");
  Label4 = Form->findChild<QLabel*>("Label4");
  Label5 = Form->findChild<QLabel*>("Label5");
  Memo1 = Form->findChild<QPlainTextEdit*>("Memo1");
  Timer1 = Form->findChild<TTimer*>("Timer1");
  MainMenu1 = Form->findChild<QMenuBar*>("MainMenu1");
  N1 = Form->findChild<QAction*>("N1");
  ClientArea = Form->findChild<QScrollArea*>();
  ASSERT_TRUE(Grid && Label1 && Label2 && Label3 && Label4 && Label5 && Memo1 && Timer1 && MainMenu1 && N1 &&
              ClientArea);
  if (!RealTimePause) Timer1->SetInterval(1);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
}

void FormTest::EndPause(int NextKind) {
  if (NextKind > 0) Draws.Script = {NextKind - 1};
  // The count is read before waiting, so any change marks the next start. Three seconds leave room
  // for the 1 ms and the 1000 ms pause alike.
  const int Before = drill::TasksStarted;
  ASSERT_TRUE(Timer1->Enabled()) << "no pause is running";
  ASSERT_TRUE(QTest::qWaitFor([&] { return drill::TasksStarted != Before; }, 3000));
}

void FormTest::Click(int Col, int Row) {
  QTest::mouseClick(Grid, Qt::LeftButton, Qt::NoModifier, Grid->CellRect(Col, Row).center());
}

void FormTest::Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers) { QTest::keyClick(Grid, Key, Modifiers); }

void FormTest::TypeText(const QString& Text) {
  QKeyEvent Press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, Text);
  QKeyEvent Release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, Text);
  QApplication::sendEvent(Grid, &Press);
  QApplication::sendEvent(Grid, &Release);
}

void FormTest::ArrowTo(int Col, int Row) {
  // Each press must bring the current cell one step nearer; a grid that does not move fails instead of hanging.
  for (int Presses = 0; Presses < drill::GridColumns + drill::GridRows; ++Presses) {
    // The column is settled before the row. The longest walk takes 39 + 19 = 58 presses, and the
    // bound of 60 leaves a pass for the return.
    if (Grid->Col() != Col) Key(Grid->Col() < Col ? Qt::Key_Right : Qt::Key_Left);
    else if (Grid->Row() != Row) Key(Grid->Row() < Row ? Qt::Key_Down : Qt::Key_Up);
    else return;
  }
  ADD_FAILURE() << "the arrow keys did not reach cell " << Col << ", " << Row;
}

void FormTest::RestoreAllBlanks(bool ByMouse) {
  for (int Row = 0; Row < drill::GridRows; ++Row)
    for (int Col = 0; Col < drill::GridColumns; ++Col) {
      if (CellText(Col, Row) != "_") continue;
      if (ByMouse)
        Click(Col, Row);
      else
        ArrowTo(Col, Row);
      QTest::keyClick(Grid, static_cast<char>(drill::SourceLines[Row + 1].Char(Col + 1)));
    }
}
