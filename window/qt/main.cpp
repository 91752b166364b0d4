// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "class_table_command.h"
#include "command_line.h"
#include "command_line_text.h"
#include "exercise_file_reader.h"
#include "exercise_source.h"
#include "exercise_file_text.h"
#include "exercise_preview.h"
#include "no_answer_text.h"
#include "program_start.h"

namespace text = drill::command_line;
using drill::TLanguage;
using text::TAction;

namespace {

TLanguage UserLanguage() {
  const QStringList Languages = QLocale::system().uiLanguages();
  const bool Russian = !Languages.isEmpty() && QLocale(Languages.first()).language() == QLocale::Russian;
  return Russian ? TLanguage::Russian : TLanguage::English;
}

void Print(std::FILE* Stream, const std::string& Text) { std::fputs(Text.c_str(), Stream); }

text::TCommand CommandOf(const QStringList& Arguments, TLanguage Language) {
  std::vector<std::string> Ours;
  for (const QString& Argument : Arguments.mid(1)) Ours.push_back(Argument.toStdString());
  return text::ParseCommandLine(Ours, Language);
}

// --check: for each file, every fault, or one line that sums it up (and with --show every exercise), or that it
// does not answer; 0 when every file holds a set the drill can play.
int CheckFiles(const text::TCommand& Command, TLanguage Language) {
  int ExitCode = 0;
  for (const std::string& Path : Command.CheckFiles) {
    const std::optional<drill::TExerciseFile> File = ReadExerciseFileAt(Path, drill::TFileOrigin::Named);
    Print(stdout, File ? drill::exercise_text::CheckReport(Language, Path, *File, Command.Show)
                       : drill::exercise_text::NoAnswerReport(Language, FullPath(Path)));
    if (!File || !File->Set) ExitCode = 1;
  }
  return ExitCode;
}

// The exit code of a command line that is answered without the window.
int Answer(const text::TCommand& Command, TLanguage Language) {
  switch (Command.Action) {
    case TAction::Help:
      Print(stdout, text::UsageText(Language) + text::LinuxDefaultFileText(Language) +
                        text::ToolkitOptionsText(Language));
      return 0;
    case TAction::Version:
      Print(stdout, text::VersionText() + "\n");
      return 0;
    case TAction::Check:
      return CheckFiles(Command, Language);
    case TAction::Results: {
      const drill::results::TClassTableAnswer Table =
          drill::results::MakeClassTable(Command.File, Command.Stdout, Language);
      Print(stdout, Table.Columns);
      // With the table on standard output, what is said of it goes beside, where a pipe does not take it.
      Print(Table.ExitCode != 0 || Command.Stdout ? stderr : stdout, Table.Said);
      return Table.ExitCode;
    }
    case TAction::Refuse:
    case TAction::Window:
      break;
  }
  Print(stderr, Command.Refusal + "\n" + text::UsageHintText(Language) + "\n");
  return 2;
}

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList Arguments;
  for (int I = 0; I < argc; ++I) Arguments << QString::fromLocal8Bit(argv[I]);
  return Arguments;
}

// Whether the toolkit would find no window system to start on: no display named anywhere, nor a platform chosen.
bool NoWindowSystem(const QStringList& Arguments) {
  for (const char* Variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (qEnvironmentVariableIsSet(Variable)) return false;
  for (const QString& Argument : Arguments)
    if (Argument.section('=', 0, 0).remove(QRegularExpression("^-+")) == "platform") return false;
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  const TLanguage Language = UserLanguage();
  const QStringList Arguments = ArgumentsOf(argc, argv);
  // What needs no window is answered before the toolkit starts, without a window system. What this parser refuses
  // may still be the toolkit's own option (-platform, -style...), so it waits for the toolkit to take those out.
  text::TCommand Command = CommandOf(Arguments, Language);
  if (Command.Action != TAction::Window && Command.Action != TAction::Refuse) return Answer(Command, Language);
  // The teacher's file is fetched while the toolkit starts; where the toolkit takes options from the command line,
  // the file is known only once it has.
  const std::string EarlyFile = Command.File;
  std::optional<TExerciseFileRead> Early =
      Command.Action == TAction::Window ? StartReadingExercises(EarlyFile) : std::nullopt;
  // The toolkit aborts where it finds no window system: arguments are then read on the offscreen platform, and the
  // window, which could not be seen, is not opened.
  const bool Unseen = Arguments.size() > 1 && NoWindowSystem(Arguments);
  if (Unseen) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  Command = CommandOf(QCoreApplication::arguments(), Language);
  if (Command.Action != TAction::Window) return Answer(Command, Language);
  if (Unseen) {
    Print(stderr, text::NoWindowSystemText(Language) + "\n");
    return 1;
  }
  std::optional<drill::results::TResultsPlace> Results;
  const bool Started = Early && EarlyFile == Command.File;
  if (!UseExercisesOf(Started ? std::move(Early) : StartReadingExercises(Command.File), Language, Results)) return 1;
  QGuiApplication::setDesktopFileName(DRILL_APP_ID);
  return RunForm1(std::move(Results));
}
