// SPDX-License-Identifier: MIT
// A pupil finishing a run, for tests that need many at once: plays a whole run of the built-in five through the
// engine (the first task given up, the second restored), then, once a line arrives on standard input, leaves the
// record through the program's own door and writer.
// Usage: finish-a-run FOLDER EPOCH [NAME [SET]]   the run ends at EPOCH (seconds), so that every process's record
// wants the same name; NAME stands for the name the pupil was asked for; SET is a teacher's file of two tasks a run
// played instead of the built-in five. Prints "ready", then the record's name
// or the line the result screen would show; exits with 0 once the record is written.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "answer_check.h"
#include "catalogue.h"
#include "charset.h"
#include "controls.h"
#include "exercise_file.h"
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

// The set the run plays: the built-in five, or the teacher's file at Path; nothing when that file holds no set.
std::optional<drill::results::TSetIdentity> UseSet(const std::string& Path) {
  if (Path.empty()) return drill::results::TSetIdentity{drill::Utf8FromWindows1251(drill::Exercises().Topic), "", ""};
  std::ifstream File(std::filesystem::u8path(Path), std::ios::binary);
  const std::string Bytes{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
  drill::TExerciseFile Read = drill::ReadExerciseFile(Bytes, drill::TFileOrigin::Named);
  if (!Read.Set) return std::nullopt;
  drill::UseExercises(std::move(*Read.Set));
  return drill::results::TSetIdentity{drill::Utf8FromWindows1251(drill::Exercises().Topic),
                                      Path.substr(Path.find_last_of("/\\") + 1), Read.Fingerprint};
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
  const std::optional<drill::results::TSetIdentity> Set = UseSet(Arguments.size() > 3 ? Arguments[3] : "");
  if (!Set) return 2;
  drill::results::TResultsDoor Door({Folder, drill::results::RecordFolderAt(Folder), *Set},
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
