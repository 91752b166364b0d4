// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "language.h"

// What the command line asks for, the same on every front end that has one.
namespace drill::command_line {

enum class TAction { Window, Help, Version, Check, Results, Refuse };

struct TCommand {
  TAction Action = TAction::Window;
  // The exercise file, for Window (empty: look in the default place) and for Check; the records' folder for
  // Results.
  std::string File;
  // For Results: the class table as columns on standard output, not as a file.
  bool Stdout = false;
  // For Refuse: the line that says why, without a newline.
  std::string Refusal;
};

// Arguments in UTF-8, the program's name left out. An option is spelt with one dash or two ("-help", "--help"),
// --check takes its file as "--check FILE" or "--check=FILE", --results its folder alike, and "--" makes every
// argument after it a file.
TCommand ParseCommandLine(const std::vector<std::string>& Arguments, TLanguage Language);

}  // namespace drill::command_line
