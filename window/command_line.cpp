// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "command_line_text.h"

namespace drill::command_line {
namespace {

bool Is(const std::string& Name, const char* Short, const char* Long) { return Name == Short || Name == Long; }

}  // namespace

TCommand ParseCommandLine(const std::vector<std::string>& Arguments, TLanguage Language) {
  TCommand Command;
  bool Help = false;
  bool Version = false;
  bool Check = false;
  bool Results = false;
  bool FileGiven = false;
  bool OptionsEnded = false;
  const auto Refuse = [&](const std::string& Why) {
    Command.Action = TAction::Refuse;
    Command.Refusal = Why;
    return Command;
  };
  const auto TakeFile = [&](const std::string& File) {
    if (FileGiven) return false;
    FileGiven = true;
    Command.File = File;
    return true;
  };
  for (std::size_t I = 0; I < Arguments.size(); ++I) {
    const std::string& Argument = Arguments[I];
    if (OptionsEnded || Argument.size() < 2 || Argument[0] != '-') {
      if (!TakeFile(Argument)) return Refuse(UnexpectedArgumentText(Language, Argument));
      continue;
    }
    if (Argument == "--") {
      OptionsEnded = true;
      continue;
    }
    const std::size_t Equals = Argument.find('=');
    const std::string Typed = Argument.substr(0, Equals);
    const std::string Name = Typed.substr(Typed[1] == '-' ? 2 : 1);
    const bool HasValue = Equals != std::string::npos;
    if (Is(Name, HelpShort, HelpLong) || Is(Name, VersionShort, VersionLong)) {
      if (HasValue) return Refuse(NoValueText(Language, Typed));
      (Is(Name, HelpShort, HelpLong) ? Help : Version) = true;
    } else if (Name == CheckLong || Name == ResultsLong) {
      (Name == CheckLong ? Check : Results) = true;
      if (HasValue) {
        if (!TakeFile(Argument.substr(Equals + 1))) return Refuse(UnexpectedArgumentText(Language, Argument));
      } else if (I + 1 < Arguments.size()) {
        if (!TakeFile(Arguments[++I])) return Refuse(UnexpectedArgumentText(Language, Arguments[I]));
      }
      if (Command.File.empty())
        return Refuse(Name == CheckLong ? CheckNeedsFileText(Language, Typed) : ResultsNeedsFolderText(Language, Typed));
    } else if (Name == StdoutLong) {
      if (HasValue) return Refuse(NoValueText(Language, Typed));
      Command.Stdout = true;
    } else {
      return Refuse(UnknownOptionText(Language, Typed));
    }
  }
  if (Help)
    Command.Action = TAction::Help;
  else if (Version)
    Command.Action = TAction::Version;
  else if (Check)
    Command.Action = TAction::Check;
  else if (Results)
    Command.Action = TAction::Results;
  if (Command.Stdout && Command.Action != TAction::Results) return Refuse(StdoutNeedsResultsText(Language));
  return Command;
}

}  // namespace drill::command_line
