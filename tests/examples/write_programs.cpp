// SPDX-License-Identifier: MIT
// Writes the program of every exercise of an exercise file as a Pascal source file of its own, in UTF-8:
// DIR/exercise-1.pas, DIR/exercise-2.pas, ... Exits with 1 when the file does not hold a set.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "charset.h"
#include "exercise_file.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_programs FILE DIR\n");
    return 2;
  }
  std::ifstream In(argv[1], std::ios::binary);
  std::ostringstream Bytes;
  Bytes << In.rdbuf();
  const drill::TExerciseFile File = drill::ReadExerciseFile(Bytes.str(), drill::TFileOrigin::Named);
  if (!File.Set) {
    std::fprintf(stderr, "%s holds no set\n", argv[1]);
    return 1;
  }
  int Number = 0;
  for (const drill::TExercise& Exercise : File.Set->Exercises) {
    std::ofstream Out(std::string(argv[2]) + "/exercise-" + std::to_string(++Number) + ".pas", std::ios::binary);
    for (const std::string& Line : Exercise.Lines) Out << drill::Utf8FromWindows1251(Line) << '\n';
  }
  std::printf("%d programs\n", Number);
  return 0;
}
