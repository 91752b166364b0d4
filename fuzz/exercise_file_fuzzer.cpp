// SPDX-License-Identifier: MIT
// Reads any bytes as a teacher's exercise file, both as a file named by the teacher and as one found in the
// default place. Reading must end, and a fault must be said in both languages without a crash; a set that comes
// out is shown as --show prints it, in both languages, and must be one the drill can play: the fuzzer plays a
// whole run of it, every blank restored but for an Esc now and then, checking the run after every event (the
// blanking of a line it could not play would not end, which the fuzzer reports as a timeout). The seeds in
// fuzz/exercise_file_corpus are the example sets, the same in UTF-16 and Windows-1251, and files that break each
// rule.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "answer_check.h"
#include "catalogue.h"
#include "charset.h"
#include "controls.h"
#include "engine_state.h"
#include "exercise_file.h"
#include "exercise_file_text.h"
#include "exercise_preview.h"
#include "practice_run.h"
#include "random_source.h"
#include "recording_window.h"
#include "run_invariants.h"
#include "scripted_random.h"

namespace {

void Require(bool Condition, const char* What) {
  if (Condition) return;
  std::fprintf(stderr, "a set the drill cannot play: %s\n", What);
  std::abort();
}

bool HasHideable(const std::string& Text) {
  for (const char C : Text)
    if (drill::IsHideable(static_cast<std::uint8_t>(C))) return true;
  return false;
}

void RequirePlayable(const drill::TExerciseSet& Set) {
  Require(!Set.Exercises.empty() && Set.Exercises.size() <= drill::MaxExercises, "its number of exercises");
  Require(Set.TasksPerRun >= 1 && Set.TasksPerRun <= static_cast<int>(Set.Exercises.size()), "its tasks a run");
  for (const drill::TExercise& Exercise : Set.Exercises) {
    Require(!Exercise.Lines.empty() && Exercise.Lines.size() <= drill::MaxProgramLines, "a program's length");
    Require(!(Exercise.Statement1 + Exercise.Statement2 + Exercise.Statement3).empty(), "a statement");
    bool Hideable = false;
    for (const std::string& Line : Exercise.Lines) {
      Require(Line.size() <= drill::MaxProgramLineLength, "a program line's width");
      Require(Line.find(static_cast<char>(drill::BlankMark)) == std::string::npos, "the blank mark in a program");
      Hideable = Hideable || HasHideable(Line);
    }
    Require(Hideable, "a program with nothing to hide");
    const auto Blank = [](const std::string& Line) { return Line.find_first_not_of(' ') == std::string::npos; };
    Require(!Blank(Exercise.Lines.front()) && !Blank(Exercise.Lines.back()),
            "a program begun or ended by a blank line");
  }
  if (!Set.Scale) return;
  Require(!Set.Scale->Otherwise.empty(), "a scale without its lowest grade");
  for (std::size_t I = 0; I < Set.Scale->Steps.size(); ++I) {
    const drill::TGradeStep& Step = Set.Scale->Steps[I];
    Require(!Step.Grade.empty() && Step.FromPercent >= 0 && Step.FromPercent <= 100, "a threshold of the scale");
    Require(I == 0 || Step.FromPercent < Set.Scale->Steps[I - 1].FromPercent, "a scale's thresholds out of order");
  }
}

void PlayWholeRun(const drill::TExerciseSet& Set, unsigned Seed) {
  ResetEngineState();
  drill::UseExercises(Set);
  ScriptedRandom& Draws = TestDraws();
  Draws.Reset(Seed);
  drill::UseRandomSource(Draws);
  RecordingWindow Win;
  drill::ConnectWindow(&Win);
  TRunInvariants Invariants(Win);
  drill::FormShow();
  Invariants.Check();
  for (int Task = 1; Task <= Set.TasksPerRun; ++Task) {
    if ((Seed >> (Task % 32)) & 1) {
      drill::StringGrid1KeyPress(drill::EscapeKey);
      Invariants.Check();
    }
    for (int Line = 1; Line <= drill::LineCount; ++Line)
      for (int Position = 1; Position <= drill::ShownLines[Line].Length; ++Position) {
        if (drill::ShownLines[Line].Char(Position) != drill::BlankMark) continue;
        bool CanSelect = true;
        drill::StringGrid1SelectCell(Position - 1, Line - 1, CanSelect);
        drill::StringGrid1KeyPress(drill::SourceLines[Line].Char(Position));
        Invariants.Check();
      }
    Require(Win.Caption(drill::TControl::Label5) == "Правильно !" || (Seed >> (Task % 32)) & 1,
            "a task that the right keys do not solve");
    drill::Timer1Timer();
    Invariants.Check();
  }
  Require(!Win.IsVisible(drill::TControl::StringGrid1), "a run that does not end after its tasks");
  drill::ConnectWindow(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  GTEST_FLAG_SET(throw_on_failure, true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  for (const drill::TFileOrigin Origin : {drill::TFileOrigin::Named, drill::TFileOrigin::Default}) {
    const drill::TExerciseFile File = drill::ReadExerciseFile(Bytes, Origin);
    for (const drill::TLanguage Language : {drill::TLanguage::Russian, drill::TLanguage::English})
      drill::exercise_text::FaultReport(Language, "f.txt", File.Faults);
    Require(File.Set.has_value() != !File.Faults.empty() || (!File.Set && Origin == drill::TFileOrigin::Default),
            "a set beside faults, or neither for a named file");
    if (!File.Set) continue;
    RequirePlayable(*File.Set);
    for (const drill::TLanguage Language : {drill::TLanguage::Russian, drill::TLanguage::English})
      drill::exercise_text::ExercisePreview(Language, *File.Set);
    PlayWholeRun(*File.Set, static_cast<unsigned>(Size));
  }
  return 0;
}
