// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "form1.h"
#include "pause_timer.h"
#include "scripted_random.h"
#include "string_grid.h"

// Failed comparisons show texts as text rather than as UTF-16 code units.
inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

// Form1 as the program opens it, with the engine at its program-start state and scripted task kinds.
class FormTest : public ::testing::Test {
 protected:
  FormTest();
  ~FormTest() override;

  // Shows the window, the first task being of this kind; the pause is cut to 1 ms unless RealTimePause.
  void Open(int FirstKind, bool RealTimePause = false);
  // Waits for the pause to end; the next task, if the run has one, is of this kind.
  void EndPause(int NextKind = 0);

  void Click(int Col, int Row);
  void Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
  // Sends one key event carrying Text, as a keyboard or an input method would.
  void TypeText(const QString& Text);
  // Moves the current cell with the arrow keys alone.
  void ArrowTo(int Col, int Row);
  // Types the hidden character into every cell that shows "_", reaching each by mouse or by arrow keys.
  void RestoreAllBlanks(bool ByMouse);

  QString CellText(int Col, int Row) const { return Grid->Cell(Col, Row); }

  ScriptedRandom& Draws;
  std::unique_ptr<TForm1> Form;
  TStringGrid* Grid = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  TTimer* Timer1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction* N1 = nullptr;
  QScrollArea* ClientArea = nullptr;
};
