// SPDX-License-Identifier: MIT
#include "program_start.h"

#include <QApplication>

#include "form1.h"
#include "termination.h"
#include "who.h"

int RunForm1(std::optional<drill::results::TResultsPlace> Results) {
  TForm1 Form1;
  if (Results) Form1.KeepResults(std::move(*Results), drill::results::WhoRunsThis());
  CloseOnTermination(&Form1);
  Form1.show();
  return QApplication::exec();
}
