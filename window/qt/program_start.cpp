// SPDX-License-Identifier: MIT
#include "program_start.h"

#include <QApplication>

#include "catalogue.h"
#include "form1.h"
#include "name_dialog.h"
#include "termination.h"
#include "who.h"

int RunForm1(std::optional<drill::results::TResultsPlace> Results) {
  const bool Asked = drill::Exercises().AskPupilName;
  if (Asked && !AskPupilName()) return 0;
  TForm1 Form1;
  if (Results) Form1.KeepResults(std::move(*Results), drill::results::WhoRunsThis());
  CloseOnTermination(&Form1);
  Form1.show();
  // The keyboard was the dialog's; where no window manager hands it on, the window takes it for the grid itself.
  if (Asked) Form1.activateWindow();
  return QApplication::exec();
}
