// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "language.h"

// What the program answers on its command line, in UTF-8, the same on every front end: Russian for a Russian user,
// English for everyone else.
namespace drill::command_line {

using drill::TLanguage;

// The options, each with its short and long spelling.
inline constexpr const char* HelpShort = "h";
inline constexpr const char* HelpLong = "help";
inline constexpr const char* VersionShort = "v";
inline constexpr const char* VersionLong = "version";
inline constexpr const char* CheckLong = "check";
inline constexpr const char* ResultsLong = "results";
inline constexpr const char* StdoutLong = "stdout";
inline constexpr const char* ShowLong = "show";
// The exercise file's name in the default places (the configuration folders on Linux, the program's folder on
// Windows, the page's folder on a web server).
inline constexpr const char* DefaultExerciseFileName = "exercises.txt";
inline constexpr const char* ConfigurationFolderName = "pascal-drill";

// The answer to --help: what the program is and its options, ending in a newline.
std::string UsageText(TLanguage Language);
// Where the program looks for exercises without a FILE: a paragraph of the usage on Linux and on Windows.
std::string LinuxDefaultFileText(TLanguage Language);
std::string WindowsDefaultFileText(TLanguage Language);
// One more line of the usage on Linux, where the toolkit takes options of its own.
std::string ToolkitOptionsText(TLanguage Language);
// Why the window cannot open on Linux without a display, without a newline.
std::string NoWindowSystemText(TLanguage Language);
// The answer to --version, without a newline: "pascal-drill 1.0.0".
std::string VersionText();
// The line that refuses an option, and the one that refuses any other argument, without a newline.
std::string UnknownOptionText(TLanguage Language, const std::string& Option);
std::string UnexpectedArgumentText(TLanguage Language, const std::string& Argument);
// The lines that refuse a value given to --help or --version, and --check without its file.
std::string NoValueText(TLanguage Language, const std::string& Option);
std::string CheckNeedsFileText(TLanguage Language, const std::string& Option);
// The lines that refuse --results without its folder, and --stdout without --results.
std::string ResultsNeedsFolderText(TLanguage Language, const std::string& Option);
std::string StdoutNeedsResultsText(TLanguage Language);
// The line after a refusal that points to --help, without a newline.
std::string UsageHintText(TLanguage Language);

}  // namespace drill::command_line
