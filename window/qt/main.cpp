// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

#include "command_line_text.h"
#include "program_start.h"

namespace text = drill::command_line;

namespace {

text::TLanguage UserLanguage() {
  const QStringList Languages = QLocale::system().uiLanguages();
  const bool Russian = !Languages.isEmpty() && QLocale(Languages.first()).language() == QLocale::Russian;
  return Russian ? text::TLanguage::Russian : text::TLanguage::English;
}

void Print(std::FILE* Stream, const std::string& Text) { std::fputs(Text.c_str(), Stream); }

// The first unknown option as it was typed, with its dashes and without a value.
QString AsTyped(const QStringList& Arguments, const QStringList& UnknownNames) {
  for (const QString& Argument : Arguments.mid(1)) {
    const QString Option = Argument.section('=', 0, 0);
    if (Option.startsWith('-') && UnknownNames.contains(QString(Option).remove(QRegularExpression("^-+"))))
      return Option;
  }
  return "--" + UnknownNames.first();
}

// The exit code when the command line asks for an answer instead of the window: 0 after --help or --version, 2
// after a refusal. Before the toolkit has taken its own options out (-platform, -style...), anything this parser
// does not know may still be one of them, so it is left for later; --help and --version alone are answered at once,
// without a window system.
std::optional<int> AnswerCommandLine(const QStringList& Arguments, bool ToolkitOptionsTaken) {
  QCommandLineParser Parser;
  const QCommandLineOption Help(QStringList{text::HelpShort, text::HelpLong});
  const QCommandLineOption Version(QStringList{text::VersionShort, text::VersionLong});
  // Words after one dash are options of their own, as the toolkit's are (-style), not a row of letters.
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Parser.addOptions({Help, Version});
  const bool Parsed = Parser.parse(Arguments);
  if (!Parsed || !Parser.positionalArguments().isEmpty()) {
    if (!ToolkitOptionsTaken) return std::nullopt;
    const text::TLanguage Language = UserLanguage();
    if (!Parser.unknownOptionNames().isEmpty()) {
      Print(stderr, text::UnknownOptionText(Language, AsTyped(Arguments, Parser.unknownOptionNames()).toStdString()));
    } else if (!Parsed) {
      Print(stderr, Parser.errorText().toStdString());
    } else {
      Print(stderr, text::UnexpectedArgumentText(Language, Parser.positionalArguments().first().toStdString()));
    }
    Print(stderr, "\n" + text::UsageHintText(Language) + "\n");
    return 2;
  }
  if (Parser.isSet(Help)) {
    const text::TLanguage Language = UserLanguage();
    Print(stdout, text::UsageText(Language) + "\n" + text::ToolkitOptionsText(Language));
    return 0;
  }
  if (Parser.isSet(Version)) {
    Print(stdout, text::VersionText() + "\n");
    return 0;
  }
  return std::nullopt;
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
  const QStringList Arguments = ArgumentsOf(argc, argv);
  if (const auto Answer = AnswerCommandLine(Arguments, false)) return *Answer;
  // Options still to be read need the toolkit, which aborts where it finds no window system: they are then read on
  // the offscreen platform, and the window, which could not be seen, is not opened.
  const bool Unseen = Arguments.size() > 1 && NoWindowSystem(Arguments);
  if (Unseen) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  if (const auto Answer = AnswerCommandLine(QCoreApplication::arguments(), true)) return *Answer;
  if (Unseen) {
    Print(stderr, text::NoWindowSystemText(UserLanguage()) + "\n");
    return 1;
  }
  QGuiApplication::setDesktopFileName(DRILL_APP_ID);
  return RunForm1();
}
