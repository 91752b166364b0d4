// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "command_line.h"
#include "command_line_text.h"
#include "exercise_file_reader.h"
#include "exercise_file_text.h"
#include "exercise_preview.h"
#include "form1.h"
#include "win32_text.h"

namespace text = drill::command_line;
using drill::TLanguage;
using text::TAction;

namespace {

TLanguage UserLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? TLanguage::Russian : TLanguage::English;
}

// A program of the Windows desktop has no console to print to: its answers come in a message box.
int Answer(const std::string& Text, UINT Icon, int ExitCode) {
  MessageBoxW(nullptr, WideFromUtf8(Text.c_str()).c_str(), L"pascal-drill", MB_OK | Icon);
  return ExitCode;
}

// The message box for the faults of a file, or nothing when it holds a set (or is the default place's and holds
// none); the set is put in use.
int RefuseOrUse(drill::TExerciseFile File, const std::string& Name, TLanguage Language) {
  if (File.Set) drill::UseExercises(std::move(*File.Set));
  if (File.Faults.empty()) return 0;
  return Answer(drill::exercise_text::RefusalHeading(Language, File.Faults) + "\n\n" +
                    drill::exercise_text::FaultReport(Language, Name, File.Faults),
                MB_ICONERROR, 1);
}

// --check: for each file, every fault, or one line that sums it up (and with --show every exercise), in one
// message box; 0 when every file holds a set the drill can play.
int CheckFiles(const text::TCommand& Command, TLanguage Language) {
  std::string Report;
  bool Faulty = false;
  for (const std::string& Name : Command.CheckFiles) {
    const drill::TExerciseFile File = ReadExerciseFileAt(WideFromUtf8(Name.c_str()), drill::TFileOrigin::Named);
    Report += drill::exercise_text::CheckReport(Language, Name, File, Command.Show);
    Faulty = Faulty || !File.Set;
  }
  return Answer(Report, Faulty ? MB_ICONERROR : MB_ICONINFORMATION, Faulty ? 1 : 0);
}

text::TCommand CommandLine(TLanguage Language) {
  std::vector<std::string> Arguments;
  for (int I = 1; I < __argc; ++I) Arguments.push_back(Utf8FromWide(__wargv[I]));
  return text::ParseCommandLine(Arguments, Language);
}

// The set the window plays, from the file named on the command line (a file dropped onto the program, a
// shortcut's target) or the one beside the program; an exit code when the file cannot be played.
int UseExercises(const std::string& Named, TLanguage Language) {
  if (!Named.empty())
    return RefuseOrUse(ReadExerciseFileAt(WideFromUtf8(Named.c_str()), drill::TFileOrigin::Named), Named, Language);
  const std::wstring Default = DefaultExerciseFilePath();
  if (Default.empty()) return 0;
  return RefuseOrUse(ReadExerciseFileAt(Default, drill::TFileOrigin::Default), Utf8FromWide(Default), Language);
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
  const TLanguage Language = UserLanguage();
  const text::TCommand Command = CommandLine(Language);
  switch (Command.Action) {
    case TAction::Help:
      return Answer(text::UsageText(Language) + text::WindowsDefaultFileText(Language), MB_ICONINFORMATION, 0);
    case TAction::Version:
      return Answer(text::VersionText(), MB_ICONINFORMATION, 0);
    case TAction::Check:
      return CheckFiles(Command, Language);
    case TAction::Refuse:
      return Answer(Command.Refusal + "\n" + text::UsageHintText(Language), MB_ICONERROR, 2);
    case TAction::Window:
      break;
  }
  if (const int Refused = UseExercises(Command.File, Language)) return Refused;
  TForm1::Register(Instance);
  TForm1 Form1(Instance);
  if (!Form1.Handle()) return 1;
  Form1.Show();
  MSG Message;
  while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
  return static_cast<int>(Message.wParam);
}
