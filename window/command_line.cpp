// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "command_line_text.h"

#include <utility>

namespace drill::command_line {
namespace {

// Turns the arguments into one TCommand in two stages. The loop only collects: flags, the options
// as typed, and the files, with a value after "=" joining the files in its place. After the loop
// one action is chosen, help before version, version before check, check before results, and the
// files are judged by what that action needs. An unknown option or an unwanted value is refused
// inside the loop, so it wins even over --help.
bool Is(const std::string& Name, const char* Short, const char* Long) { return Name == Short || Name == Long; }

}  // namespace

TCommand ParseCommandLine(const std::vector<std::string>& Arguments, TLanguage Language) {
  TCommand Command;
  bool Help = false;
  bool Version = false;
  std::string Check;  // the check's option as typed, once given
  std::string Results;  // the results option as typed, once given
  std::vector<std::string> Files;
  bool OptionsEnded = false;
  const auto Refuse = [&](const std::string& Why) {
    Command.Action = TAction::Refuse;
    Command.Refusal = Why;
    return Command;
  };
  for (const std::string& Argument : Arguments) {
    // A lone "-" and an empty argument are too short for an option and count as files.
    if (OptionsEnded || Argument.size() < 2 || Argument[0] != '-') {
      Files.push_back(Argument);
      continue;
    }
    if (Argument == "--") {
      OptionsEnded = true;
      continue;
    }
    const std::size_t Equals = Argument.find('=');
    const std::string Typed = Argument.substr(0, Equals);
    // "--check=a.txt" gives Typed "--check" and Name "check". For "-=x" Typed is just "-":
    // Typed[1] is then the string's closing null, Name is empty, and the option is refused as
    // unknown.
    const std::string Name = Typed.substr(Typed[1] == '-' ? 2 : 1);
    const bool HasValue = Equals != std::string::npos;
    if (Is(Name, HelpShort, HelpLong) || Is(Name, VersionShort, VersionLong)) {
      if (HasValue) return Refuse(NoValueText(Language, Typed));
      (Is(Name, HelpShort, HelpLong) ? Help : Version) = true;
    } else if (Name == CheckLong || Name == ShowLong) {
      // The refusal below quotes this spelling: --show replaces an earlier --check, but --check
      // never replaces --show.
      if (Check.empty() || Name == ShowLong) Check = Typed;
      Command.Show = Command.Show || Name == ShowLong;
      if (HasValue) Files.push_back(Argument.substr(Equals + 1));
    } else if (Name == ResultsLong) {
      Results = Typed;
      if (HasValue) Files.push_back(Argument.substr(Equals + 1));
    } else if (Name == StdoutLong) {
      if (HasValue) return Refuse(NoValueText(Language, Typed));
      Command.Stdout = true;
    } else {
      return Refuse(UnknownOptionText(Language, Typed));
    }
  }
  if (Help) {
    Command.Action = TAction::Help;
  } else if (Version) {
    Command.Action = TAction::Version;
  } else if (!Check.empty()) {
    if (Files.empty() || Files.front().empty()) return Refuse(CheckNeedsFileText(Language, Check));
    Command.Action = TAction::Check;
    Command.CheckFiles = std::move(Files);
  } else if (!Results.empty()) {
    if (Files.empty() || Files.front().empty()) return Refuse(ResultsNeedsFolderText(Language, Results));
    if (Files.size() > 1) return Refuse(UnexpectedArgumentText(Language, Files[1]));
    Command.Action = TAction::Results;
    Command.File = Files.front();
  } else if (Files.size() > 1) {
    return Refuse(UnexpectedArgumentText(Language, Files[1]));
  } else if (!Files.empty()) {
    Command.File = Files.front();
  }
  // Comes last because it needs the chosen action; "--help --stdout" is refused here too.
  if (Command.Stdout && Command.Action != TAction::Results) return Refuse(StdoutNeedsResultsText(Language));
  return Command;
}

}  // namespace drill::command_line
