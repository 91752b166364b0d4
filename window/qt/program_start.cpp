// SPDX-License-Identifier: MIT
#include "program_start.h"

#include <QApplication>

#include "catalogue.h"
#include "form1.h"
#include "name_dialog.h"

int RunForm1() {
  if (drill::Exercises().AskPupilName && !AskPupilName()) return 0;
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
