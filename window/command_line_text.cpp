// SPDX-License-Identifier: MIT
#include "command_line_text.h"

namespace drill::command_line {

namespace {
constexpr const char* Program = "pascal-drill";
}

std::string UsageText(TLanguage Language) {
  if (Language == TLanguage::Russian)
    return "Использование: pascal-drill [параметр]\n"
           "Тренажёр по Паскалю: восстановите пропущенные символы в коротких программах.\n"
           "Без параметров открывает окно тренажёра.\n"
           "\n"
           "Параметры:\n"
           "  -h, --help     показать эту справку и выйти\n"
           "  -v, --version  показать версию программы и выйти\n";
  return "Usage: pascal-drill [option]\n"
         "Pascal drill: restore the hidden characters of short Pascal programs.\n"
         "Without an option, opens the drill's window.\n"
         "\n"
         "Options:\n"
         "  -h, --help     show this help and exit\n"
         "  -v, --version  show the program's version and exit\n";
}

std::string ToolkitOptionsText(TLanguage Language) {
  if (Language == TLanguage::Russian) return "Принимаются и параметры библиотеки Qt, например -platform и -style.\n";
  return "The options of the Qt toolkit, such as -platform and -style, are accepted too.\n";
}

std::string NoWindowSystemText(TLanguage Language) {
  if (Language == TLanguage::Russian)
    return std::string(Program) + ": окну негде открыться: не задан ни DISPLAY, ни WAYLAND_DISPLAY";
  return std::string(Program) + ": no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string VersionText() { return std::string(Program) + " " + DRILL_VERSION; }

std::string UnknownOptionText(TLanguage Language, const std::string& Option) {
  if (Language == TLanguage::Russian) return std::string(Program) + ": неизвестный параметр «" + Option + "»";
  return std::string(Program) + ": unknown option '" + Option + "'";
}

std::string UnexpectedArgumentText(TLanguage Language, const std::string& Argument) {
  if (Language == TLanguage::Russian) return std::string(Program) + ": лишний аргумент «" + Argument + "»";
  return std::string(Program) + ": unexpected argument '" + Argument + "'";
}

std::string UsageHintText(TLanguage Language) {
  if (Language == TLanguage::Russian) return "Справка о параметрах: pascal-drill --help";
  return "Try 'pascal-drill --help' for the options.";
}

}  // namespace drill::command_line
