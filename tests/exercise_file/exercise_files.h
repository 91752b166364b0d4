// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "catalogue.h"
#include "exercise_file.h"
#include "exercise_file_text.h"

// The bytes of a file of examples/.
inline std::string ExampleFile(const std::string& Name) {
  std::ifstream File(std::string(DRILL_EXAMPLES_DIR) + "/" + Name, std::ios::binary);
  std::ostringstream Bytes;
  Bytes << File.rdbuf();
  return Bytes.str();
}

// The set a file named by a teacher holds; a fault fails the test, with its words.
inline drill::TExerciseSet SetOf(const std::string& File) {
  drill::TExerciseFile Read = drill::ReadExerciseFile(File, drill::TFileOrigin::Named);
  EXPECT_EQ(drill::exercise_text::FaultReport(drill::TLanguage::English, "file", Read.Faults), "");
  return Read.Set.value_or(drill::TExerciseSet{});
}
