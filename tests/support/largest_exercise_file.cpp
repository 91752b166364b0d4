// SPDX-License-Identifier: MIT
#include "largest_exercise_file.h"

#include <algorithm>

#include "exercise_file.h"

// Builds an exercise file at the limits of its format and fills it up with comments to a given
// size. LargestExerciseFile passes its text to PaddedWithComments, which only adds: a text already
// past Bytes is not cut.
std::string LargestExerciseFile(long Bytes) {
  std::string File = "Тема: " + std::string(drill::MaxTopicLength, 'x') + "\nЗаданий в сеансе: " +
                     std::to_string(drill::MaxTasksPerRun) + "\n";
  for (int Exercise = 1; Exercise <= drill::MaxExercises; ++Exercise) {
    File += "Задание " + std::to_string(Exercise) + "\n";
    for (int Line = 0; Line < drill::MaxStatementLines; ++Line) File += "Условие: Определите результат деления\n";
    File += "Программа:\n";
    // "program " has 8 characters and the number 4, which makes up the 12 taken off the widest
    // line.
    for (int Line = 0; Line < drill::MaxProgramLines; ++Line)
      File += "program " + std::string(drill::MaxProgramLineLength - 12, 'a') + std::to_string(1000 + Exercise) + "\n";
  }
  return PaddedWithComments(File, Bytes);
}

std::string PaddedWithComments(std::string File, long Bytes) {
  if (!File.empty() && File.back() != '\n') File += '\n';
  while (static_cast<long>(File.size()) < Bytes) {
    // Room is at least 1 here. From 200 missing bytes come pieces of 80, 80 and 40, and the last
    // one, reaching Bytes, keeps its dash instead of a newline.
    const std::size_t Room = static_cast<std::size_t>(Bytes) - File.size();
    File += "#" + std::string(std::min<std::size_t>(Room, 80) - 1, '-');
    if (static_cast<long>(File.size()) < Bytes) File.back() = '\n';
  }
  return File;
}
