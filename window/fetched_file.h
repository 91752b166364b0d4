// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "exercise_file.h"

// A teacher's file as the desktop programs fetch it from the file system, apart from the program's own work, since
// a share that hangs may keep the fetch waiting for good.

// What the file system gives of a file: its bytes, or the fault that keeps them from being read.
struct TFetchedFile {
  std::optional<drill::TFileFault> Fault;
  std::string Bytes;
};

inline TFetchedFile Refused(drill::TFault Fault, long long Value = 0) {
  return {drill::TFileFault{Fault, 0, 0, Value}, {}};
}

// The file checked, once fetched: by the program itself, not by a fetch that may still be waiting in the system when
// the program ends.
inline drill::TExerciseFile Checked(const TFetchedFile& Fetched, drill::TFileOrigin Origin) {
  if (!Fetched.Fault) return drill::ReadExerciseFile(Fetched.Bytes, Origin);
  drill::TExerciseFile File;
  File.Faults.push_back(*Fetched.Fault);
  return File;
}
