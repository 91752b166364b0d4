// SPDX-License-Identifier: MIT
#include "engine_state.h"

#include "answer_check.h"
#include "catalogue.h"
#include "controls.h"
#include "practice_run.h"

// Puts the engine into a known state for a test and drives it through its event handlers. The
// constructor resets the engine before it connects the draws and the window; the destructor
// disconnects the window, which is a member and ends with the fixture. StartRun and EndPause
// script the draw that picks a task's kind, and RestoreAllBlanks types through TypeAt.
void ResetEngineState() {
  drill::UseExercises(drill::BuiltInExercises());
  drill::SourceLines = {};
  drill::ShownLines = {};
  drill::LineCount = 0;
  drill::StatementLine1.clear();
  drill::StatementLine2.clear();
  drill::StatementLine3.clear();
  drill::TasksStarted = 0;
  drill::UsedTasks.reset();
  drill::TaskKind = 0;
  drill::ErrorCount = 0;
  drill::ScorePercent = 0;
  drill::Grade.clear();
  drill::SelCol = 0;
  drill::SelRow = 0;
  drill::LastKey = 0;
  drill::SolvedState = 0;
}

EngineTest::EngineTest() : Draws(TestDraws()) {
  ResetEngineState();
  Draws.Reset();
  drill::UseRandomSource(Draws);
  drill::ConnectWindow(&Win);
}

EngineTest::~EngineTest() { drill::ConnectWindow(nullptr); }

void EngineTest::StartRun(int FirstKind) {
  // Kinds count from 1 and draws from 0, so kind 3 is scripted as 2.
  Draws.Script = {FirstKind - 1};
  drill::FormShow();
}

void EngineTest::EndPause(int NextKind) {
  // With NextKind 0 the script stays as it is.
  if (NextKind > 0) Draws.Script = {NextKind - 1};
  drill::Timer1Timer();
}

void EngineTest::TypeAt(int Col, int Row, std::uint8_t Key) {
  bool CanSelect = true;
  drill::StringGrid1SelectCell(Col, Row, CanSelect);
  drill::StringGrid1KeyPress(Key);
}

void EngineTest::RestoreAllBlanks() {
  for (int Line = 1; Line <= drill::LineCount; ++Line)
    for (int Position = 1; Position <= drill::ShownLines[Line].Length; ++Position)
      if (drill::ShownLines[Line].Char(Position) == drill::BlankMark)
        TypeAt(Position - 1, Line - 1, drill::SourceLines[Line].Char(Position));
}
