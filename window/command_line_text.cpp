// SPDX-License-Identifier: MIT
#include "command_line_text.h"

namespace drill::command_line {

namespace {
// Holds the program's command-line answers in Russian and English. Each function is given the
// language and returns finished text, printing nothing itself, so the caller decides where it
// goes. The usage is put together from pieces: UsageText ends in a newline and the paragraphs
// about default files and toolkit options begin with one, which leaves a blank line between them.
// The refusals are single lines that begin with this name and carry no newline.
constexpr const char* Program = "pascal-drill";
}

// The name is written out inside both literals, not taken from Program, so a new name has to be
// changed here as well. An option added to the parser needs a line in both languages, with its
// description starting in the same column as the others.
std::string UsageText(TLanguage Language) {
  if (Language == TLanguage::Russian)
    return "Использование: pascal-drill [параметр] [ФАЙЛ]\n"
           "               pascal-drill --check [--show] ФАЙЛ...\n"
           "Тренажёр по Паскалю: восстановите пропущенные символы в коротких программах.\n"
           "Открывает окно тренажёра с заданиями из ФАЙЛА, если он указан.\n"
           "\n"
           "Параметры:\n"
           "  --check ФАЙЛ...  проверить файлы заданий, не открывая окна, и выйти\n"
           "  --show ФАЙЛ...   то же, и показать каждое задание, как его покажет тренажёр\n"
           "  --results ПАПКА [--stdout]\n"
           "                   собрать записи итогов из ПАПКИ в таблицу класса итоги-класса.csv\n"
           "                   (с --stdout — показать её столбцами здесь) и выйти\n"
           "  -h, --help       показать эту справку и выйти\n"
           "  -v, --version    показать версию программы и выйти\n";
  // The table's file name stays Russian in the English text too, since it names the file itself.
  return "Usage: pascal-drill [option] [FILE]\n"
         "       pascal-drill --check [--show] FILE...\n"
         "Pascal drill: restore the hidden characters of short Pascal programs.\n"
         "Opens the drill's window, with the exercises of FILE if one is given.\n"
         "\n"
         "Options:\n"
         "  --check FILE...  check exercise files without opening the window, and exit\n"
         "  --show FILE...   the same, showing each exercise as the drill will show it\n"
         "  --results FOLDER [--stdout]\n"
         "                   gather the result records of FOLDER into the class table итоги-класса.csv\n"
         "                   (with --stdout, show it here in columns), and exit\n"
         "  -h, --help       show this help and exit\n"
         "  -v, --version    show the program's version and exit\n";
}

// The order of the sentences is the order of the search: the user's own file, then the one for
// every user, then the built-in exercises. A change in that order has to be made in both
// languages.
std::string LinuxDefaultFileText(TLanguage Language) {
  if (Language == TLanguage::Russian)
    return "\nБез ФАЙЛА задания берутся из ~/.config/pascal-drill/exercises.txt, если он есть,\n"
           "иначе из /etc/xdg/pascal-drill/exercises.txt (для всех пользователей),\n"
           "иначе тренажёр даёт свои пять заданий.\n";
  return "\nWithout FILE the exercises come from ~/.config/pascal-drill/exercises.txt if it exists,\n"
         "else from /etc/xdg/pascal-drill/exercises.txt (for every user),\n"
         "else the drill gives its own five exercises.\n";
}

std::string WindowsDefaultFileText(TLanguage Language) {
  if (Language == TLanguage::Russian)
    return "\nБез ФАЙЛА задания берутся из файла exercises.txt в папке программы, если он есть,\n"
           "иначе тренажёр даёт свои пять заданий.\n";
  return "\nWithout FILE the exercises come from exercises.txt in the program's folder if it exists,\n"
         "else the drill gives its own five exercises.\n";
}

std::string ToolkitOptionsText(TLanguage Language) {
  if (Language == TLanguage::Russian) return "\nПринимаются и параметры библиотеки Qt, например -platform и -style.\n";
  return "\nThe options of the Qt toolkit, such as -platform and -style, are accepted too.\n";
}

std::string NoWindowSystemText(TLanguage Language) {
  if (Language == TLanguage::Russian)
    return std::string(Program) + ": окну негде открыться: не задан ни DISPLAY, ни WAYLAND_DISPLAY";
  // Program is a plain character pointer, and C++ cannot add two of those; making it a std::string
  // first lets + join the pieces.
  return std::string(Program) + ": no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

// DRILL_VERSION has to be text that can be added to a std::string; a bare number would not
// compile.
std::string VersionText() { return std::string(Program) + " " + DRILL_VERSION; }

// The parser passes the option with its dashes but without its value, so "--foo=1" is reported as
// '--foo'.
std::string UnknownOptionText(TLanguage Language, const std::string& Option) {
  if (Language == TLanguage::Russian) return std::string(Program) + ": неизвестный параметр «" + Option + "»";
  return std::string(Program) + ": unknown option '" + Option + "'";
}

// Names the second file where one is the limit: for "a.txt b.txt" the line complains of 'b.txt'.
std::string UnexpectedArgumentText(TLanguage Language, const std::string& Argument) {
  if (Language == TLanguage::Russian) return std::string(Program) + ": лишний аргумент «" + Argument + "»";
  return std::string(Program) + ": unexpected argument '" + Argument + "'";
}

std::string NoValueText(TLanguage Language, const std::string& Option) {
  if (Language == TLanguage::Russian) return std::string(Program) + ": параметр «" + Option + "» не принимает значения";
  return std::string(Program) + ": option '" + Option + "' takes no value";
}

// Option is the spelling the parser kept, so a user who typed --show reads '--show' here and not
// '--check'.
std::string CheckNeedsFileText(TLanguage Language, const std::string& Option) {
  if (Language == TLanguage::Russian) return std::string(Program) + ": после «" + Option + "» нужно имя файла заданий";
  return std::string(Program) + ": '" + Option + "' needs the name of an exercise file";
}

std::string ResultsNeedsFolderText(TLanguage Language, const std::string& Option) {
  if (Language == TLanguage::Russian) return std::string(Program) + ": после «" + Option + "» нужна папка с записями итогов";
  return std::string(Program) + ": '" + Option + "' needs the folder of the result records";
}

std::string StdoutNeedsResultsText(TLanguage Language) {
  if (Language == TLanguage::Russian) return std::string(Program) + ": «--stdout» пишется только после «--results ПАПКА»";
  return std::string(Program) + ": '--stdout' goes only with '--results FOLDER'";
}

// Has no "pascal-drill: " in front, unlike the refusals, as it is a hint to be read after one of
// them.
std::string UsageHintText(TLanguage Language) {
  if (Language == TLanguage::Russian) return "Справка о параметрах: pascal-drill --help";
  return "Try 'pascal-drill --help' for the options.";
}

}  // namespace drill::command_line
