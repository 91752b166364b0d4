// SPDX-License-Identifier: MIT
// A pupil finishing a run, for tests that need many at once: plays a whole run of the built-in five through the
// engine (the first task given up, the second restored), then, once a line arrives on standard input, leaves the
// record through the program's own door and writer.
// Usage: finish-a-run FOLDER EPOCH [NAME]   the run ends at EPOCH (seconds), so that every process's record
// wants the same name; NAME stands for the name the pupil was asked for. Prints "ready", then the record's name
// or the line the result screen would show; exits with 0 once the record is written.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "answer_check.h"
#include "catalogue.h"
#include "charset.h"
#include "controls.h"
#include "null_window.h"
#include "practice_run.h"
#include "random_source.h"
#include "record_folder.h"
#include "results_door.h"
#include "run_facts.h"
#include "who.h"

namespace {

class TFirstKinds final : public drill::TRandomSource {
 public:
  void SeedFromClock() override {}
  int Below(int Bound) override { return Bound <= 0 ? 0 : Next++ % Bound; }

 private:
  int Next = 0;
};

long long Epoch = 0;
drill::TClockReading FixedClock() {
  return {std::chrono::system_clock::from_time_t(static_cast<std::time_t>(Epoch)), std::chrono::steady_clock::now()};
}

void RestoreAllBlanks() {
  for (int Line = 1; Line <= drill::LineCount; ++Line)
    for (int Position = 1; Position <= drill::ShownLines[Line].Length; ++Position)
      if (drill::ShownLines[Line].Char(Position) == drill::BlankMark) {
        bool CanSelect = true;
        drill::StringGrid1SelectCell(Position - 1, Line - 1, CanSelect);
        drill::StringGrid1KeyPress(drill::SourceLines[Line].Char(Position));
      }
}

}  // namespace

int FinishARun(const std::vector<std::string>& Arguments) {
  if (Arguments.size() < 2) return 2;
  const std::string& Folder = Arguments[0];
  Epoch = std::atoll(Arguments[1].c_str());
  NullWindow Window;
  TFirstKinds Kinds;
  drill::ConnectWindow(&Window);
  drill::UseRandomSource(Kinds);
  drill::UseRunClock(FixedClock);
  drill::results::TResultsDoor Door(
      {Folder, drill::results::RecordFolderAt(Folder),
       {drill::Utf8FromWindows1251(drill::Exercises().Topic), "", ""}},
      drill::results::WhoRunsThis(), [] {});
  if (Arguments.size() > 2) Door.SetAskedName(Arguments[2]);
  drill::FormShow();
  drill::StringGrid1KeyPress(drill::EscapeKey);
  drill::Timer1Timer();
  RestoreAllBlanks();
  drill::Timer1Timer();
  std::cout << "ready" << std::endl;
  std::string Go;
  std::getline(std::cin, Go);
  Door.AfterEvent();
  Door.Close();
  const std::string Written = Door.WrittenName();
  std::cout << (Written.empty() ? Door.ScreenLine() : Written) << std::endl;
  return Written.empty() ? 1 : 0;
}

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) {
  std::vector<std::string> Arguments;
  for (int I = 1; I < argc; ++I) {
    std::string Utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, argv[I], -1, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[I], -1, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, nullptr);
    Utf8.pop_back();
    Arguments.push_back(Utf8);
  }
  return FinishARun(Arguments);
}
#else
int main(int argc, char* argv[]) { return FinishARun(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
