// SPDX-License-Identifier: MIT
#include "program_start.h"

#include <QApplication>

#include "form1.h"

int RunForm1() {
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
