// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A record as the program writes it, of a run made up for a test.
namespace drill::results {

struct TMadeUpRun {
  std::string Pupil;
  int Minute = 0;  // it started this many minutes after 08:00 UTC on 19 December 2026
  int Errors = 0;
  std::string Fingerprint = "AAAA0001";
  int Tasks = 2;
  std::string Login = "pupil";
  bool Finished = true;  // false: left after its first task
  std::string File = "set.txt";
  std::string Grade = "";  // a grade of the set's own scale; empty: the drill's own for the percentage
};

std::string RecordOf(const TMadeUpRun& Run);

}  // namespace drill::results
