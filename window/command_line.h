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
  // For Window: the exercise file (empty: look in the default place); for Results: the records' folder.
  std::string File;
  // For Check: the files to check, in order, and whether each exercise is shown as the drill shows it.
  std::vector<std::string> CheckFiles;
  bool Show = false;
  // For Results: the class table as columns on standard output, not as a file.
  bool Stdout = false;
  // For Refuse: the line that says why, without a newline.
  std::string Refusal;
};

// Arguments in UTF-8, the program's name left out. An option is spelt with one dash or two ("-help", "--help"),
// --check takes its files as "--check FILE..." or "--check=FILE FILE...", --show is --check that shows each
// exercise too, --results takes its folder alike, and "--" makes every argument after it a file.
TCommand ParseCommandLine(const std::vector<std::string>& Arguments, TLanguage Language);

}  // namespace drill::command_line
