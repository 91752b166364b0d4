// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "command_line_text.h"
#include "form1.h"
#include "win32_text.h"

namespace text = drill::command_line;

namespace {

text::TLanguage UserLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? text::TLanguage::Russian
                                                                   : text::TLanguage::English;
}

bool IsOption(const std::wstring& Argument, const char* Short, const char* Long) {
  return Argument == L"-" + WideFromUtf8(Short) || Argument == L"--" + WideFromUtf8(Long);
}

// A program of the Windows desktop has no console to print to: its answers come in a message box.
int Answer(const std::string& Text, UINT Icon, int ExitCode) {
  MessageBoxW(nullptr, WideFromUtf8(Text.c_str()).c_str(), L"pascal-drill", MB_OK | Icon);
  return ExitCode;
}

// The exit code when the command line asks for an answer instead of the window: 0 after --help or --version, 2
// after a refusal of anything else.
std::optional<int> AnswerCommandLine() {
  bool Help = false;
  bool Version = false;
  for (int I = 1; I < __argc; ++I) {
    const std::wstring Argument = __wargv[I];
    if (IsOption(Argument, text::HelpShort, text::HelpLong)) {
      Help = true;
    } else if (IsOption(Argument, text::VersionShort, text::VersionLong)) {
      Version = true;
    } else {
      const text::TLanguage Language = UserLanguage();
      // An option is named without its value.
      const std::wstring Option = Argument.substr(0, Argument.find(L'='));
      const std::string Refusal = Argument.size() > 1 && Argument[0] == L'-'
                                      ? text::UnknownOptionText(Language, Utf8FromWide(Option))
                                      : text::UnexpectedArgumentText(Language, Utf8FromWide(Argument));
      return Answer(Refusal + "\n" + text::UsageHintText(Language), MB_ICONERROR, 2);
    }
  }
  if (Help) return Answer(text::UsageText(UserLanguage()), MB_ICONINFORMATION, 0);
  if (Version) return Answer(text::VersionText(), MB_ICONINFORMATION, 0);
  return std::nullopt;
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
  if (const auto Code = AnswerCommandLine()) return *Code;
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
