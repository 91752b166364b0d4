#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  QGuiApplication::setDesktopFileName(DRILL_APP_ID);
  TForm1 Form1;
  Form1.show();
  return Application.exec();
}
