// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "charset.h"
#include "class_table_command.h"
#include "command_line.h"
#include "command_line_text.h"
#include "exercise_file_reader.h"
#include "exercise_file_text.h"
#include "exercise_preview.h"
#include "form1.h"
#include "no_answer_text.h"
#include "name_dialog.h"
#include "results_place.h"
#include "report_window.h"
#include "who.h"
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

// The faults of a file in a window of their own, which fits the screen however many there are; the exit code.
int ShowFaults(const std::string& Name, const std::vector<drill::TFileFault>& Faults, TLanguage Language) {
  ShowReport("pascal-drill", drill::exercise_text::RefusalHeading(Language, Faults),
             drill::exercise_text::FaultReportUnderName(Language, Name, Faults));
  return 1;
}

// That the file at Name does not answer, in the window of faults; the exit code.
int ShowNoAnswer(const std::string& Name, TLanguage Language) {
  ShowReport("pascal-drill", drill::exercise_text::NoAnswerHeading(Language),
             drill::exercise_text::NoAnswerReportUnderName(
                 Language, Utf8FromWide(FullPath(WideFromUtf8(Name.c_str())))));
  return 1;
}

// Where the runs' records go, when the file names a folder for them.
std::optional<drill::results::TResultsPlace> Results;

// The faults of a file, or nothing when it holds a set (or is the default place's and holds none); the set is put
// in use, and the results folder it names.
int RefuseOrUse(drill::TExerciseFile File, const std::string& Name, TLanguage Language) {
  // A default file may name the results folder alone, for the built-in five.
  const bool OwnSet = File.Set.has_value();
  if (File.Set) drill::UseExercises(std::move(*File.Set));
  Results = drill::results::ResultsPlaceOf(Name, File, OwnSet);
  if (File.Faults.empty()) return 0;
  return ShowFaults(Name, File.Faults, Language);
}

// --check: the summary of each good file in a message box; where a file has faults or does not answer, or --show
// asks for every exercise, the whole report in a window of its own, each file named once. 0 when every file holds
// a set the drill can play.
int CheckFiles(const text::TCommand& Command, TLanguage Language) {
  namespace texts = drill::exercise_text;
  std::string Report;
  std::string FaultHeading;
  for (const std::string& Name : Command.CheckFiles) {
    const std::wstring Path = WideFromUtf8(Name.c_str());
    const std::optional<drill::TExerciseFile> File = ReadExerciseFileAt(Path, drill::TFileOrigin::Named);
    if (!File) {
      Report += texts::NoAnswerReportUnderName(Language, Utf8FromWide(FullPath(Path)));
      if (FaultHeading.empty()) FaultHeading = texts::NoAnswerHeading(Language);
      continue;
    }
    Report += File->Set ? texts::CheckReport(Language, Name, *File, Command.Show)
                        : texts::FaultReportUnderName(Language, Name, File->Faults);
    if (!File->Set && FaultHeading.empty()) FaultHeading = texts::RefusalHeading(Language, File->Faults);
  }
  const bool Faulty = !FaultHeading.empty();
  if (!Faulty && !Command.Show) return Answer(Report, MB_ICONINFORMATION, 0);
  ShowReport("pascal-drill", Faulty ? FaultHeading : texts::PreviewHeading(Language), Report,
             Command.Show ? TReportBody::Columns : TReportBody::Prose);
  return Faulty ? 1 : 0;
}

// A program of the Windows desktop has a standard output only where its caller gave it one: a pipe, a file, or the
// console of the command prompt it was started from. Null where there is none.
HANDLE StandardHandle(DWORD Which) {
  const HANDLE Given = GetStdHandle(Which);
  if (Given && Given != INVALID_HANDLE_VALUE) return Given;
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return nullptr;
  const HANDLE Console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  return Console == INVALID_HANDLE_VALUE ? nullptr : Console;
}

// UTF-16 to a console, which shows it whatever its code page; UTF-8 bytes to a pipe or a file.
void Print(HANDLE Out, const std::string& Utf8) {
  DWORD Written = 0;
  DWORD Mode = 0;
  if (GetConsoleMode(Out, &Mode)) {
    const std::wstring Wide = WideFromUtf8(Utf8.c_str());
    WriteConsoleW(Out, Wide.data(), static_cast<DWORD>(Wide.size()), &Written, nullptr);
  } else {
    WriteFile(Out, Utf8.data(), static_cast<DWORD>(Utf8.size()), &Written, nullptr);
  }
}

// --results FOLDER --stdout, where there is a standard output: the table in columns there, what is said of it on
// the standard error.
bool PrintClassTable(const std::string& Folder, TLanguage Language, int& ExitCode) {
  const HANDLE Out = StandardHandle(STD_OUTPUT_HANDLE);
  if (!Out) return false;
  const drill::results::TClassTableAnswer Table = drill::results::MakeClassTable(Folder, true, Language);
  Print(Out, Table.Columns);
  if (const HANDLE Error = StandardHandle(STD_ERROR_HANDLE)) Print(Error, Table.Said);
  ExitCode = Table.ExitCode;
  return true;
}

// --results FOLDER: the class table and the table by pupil written beside the records and opened in the program the
// system opens .csv files with; with --stdout and a standard output, the tables in columns there instead.
int MakeClassTable(const std::string& Folder, bool Stdout, TLanguage Language) {
  if (int ExitCode = 0; Stdout && PrintClassTable(Folder, Language, ExitCode)) return ExitCode;
  const drill::results::TClassTableAnswer Table = drill::results::MakeClassTable(Folder, false, Language);
  const int Code = Answer(Table.Said, Table.ExitCode == 0 ? MB_ICONINFORMATION : MB_ICONERROR, Table.ExitCode);
  // Every table written is opened; one that could not be written has no path. shell32 is loaded by name: the program imports only what every Windows has loaded anyway.
  using TShellExecute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  if (const HMODULE Shell = LoadLibraryW(L"shell32.dll"))
    if (const auto Open = reinterpret_cast<TShellExecute>(reinterpret_cast<void*>(GetProcAddress(Shell, "ShellExecuteW"))))
      for (const std::string& Path : {Table.TablePath, Table.PupilTablePath})
        if (!Path.empty()) Open(nullptr, L"open", WideFromUtf8(Path.c_str()).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return Code;
}

text::TCommand CommandLine(TLanguage Language) {
  std::vector<std::string> Arguments;
  for (int I = 1; I < __argc; ++I) Arguments.push_back(Utf8FromWide(__wargv[I]));
  return text::ParseCommandLine(Arguments, Language);
}

// The set the window plays, from the file named on the command line (a file dropped onto the program, a
// shortcut's target), read already, or the one beside the program; an exit code when the file cannot be played or
// does not answer.
int UseExercises(const std::string& Named, std::optional<drill::TExerciseFile> NamedFile, TLanguage Language) {
  if (NamedFile) return RefuseOrUse(std::move(*NamedFile), Named, Language);
  const std::wstring Default = DefaultExerciseFilePath();
  if (Default.empty()) return 0;
  const std::string Name = Utf8FromWide(Default);
  std::optional<drill::TExerciseFile> File = ReadExerciseFileAt(Default, drill::TFileOrigin::Default);
  if (!File) return ShowNoAnswer(Name, Language);
  return RefuseOrUse(std::move(*File), Name, Language);
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
  const TLanguage Language = UserLanguage();
  text::TCommand Command = CommandLine(Language);
  std::optional<drill::TExerciseFile> Named;
  if (Command.Action == TAction::Window && !Command.File.empty()) {
    Named = ReadExerciseFileAt(WideFromUtf8(Command.File.c_str()), drill::TFileOrigin::Named);
    if (!Named) return ShowNoAnswer(Command.File, Language);
    // A folder dropped onto the program in Explorer arrives as its one argument: the records' folder.
    if (IsFolder(*Named)) Command.Action = TAction::Results;
  }
  switch (Command.Action) {
    case TAction::Help:
      return Answer(text::UsageText(Language) + text::WindowsDefaultFileText(Language), MB_ICONINFORMATION, 0);
    case TAction::Version:
      return Answer(text::VersionText(), MB_ICONINFORMATION, 0);
    case TAction::Check:
      return CheckFiles(Command, Language);
    case TAction::Results:
      return MakeClassTable(Command.File, Command.Stdout, Language);
    case TAction::Refuse:
      return Answer(Command.Refusal + "\n" + text::UsageHintText(Language), MB_ICONERROR, 2);
    case TAction::Window:
      break;
  }
  if (const int Refused = UseExercises(Command.File, std::move(Named), Language)) return Refused;
  // Where the set asks for the pupil's name, a pupil who closes the question leaves without a run.
  if (drill::Exercises().AskPupilName && !AskPupilName(Instance)) return 0;
  TForm1::Register(Instance);
  TForm1 Form1(Instance);
  if (!Form1.Handle()) return 1;
  if (Results) Form1.KeepResults(std::move(*Results), drill::results::WhoRunsThis());
  Form1.Show();
  MSG Message;
  while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
  return static_cast<int>(Message.wParam);
}
