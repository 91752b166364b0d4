#include <QApplication>

#include "program_start.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  return RunForm1();
}
