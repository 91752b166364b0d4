// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;

// Asks the pupil's name before the first task, in the window's colours and fonts: the question, one line to answer
// in that takes only what a name may hold, Enter to start once it holds a letter, Esc to leave without a run.
class TNameDialog final : public QDialog {
  Q_OBJECT

 public:
  TNameDialog();

  QLabel* Question() const { return QuestionLabel; }
  QLineEdit* Field() const { return NameField; }
  // The name as taken when Enter accepted the dialog; empty before.
  const std::string& Name() const { return Taken; }

 private:
  void TakeName();

  QLabel* QuestionLabel;
  QLineEdit* NameField;
  std::string Taken;
};

// Shows the dialog and keeps the name it takes as drill::PupilName(). False when the pupil closes it without one.
bool AskPupilName();
