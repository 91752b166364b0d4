// SPDX-License-Identifier: MIT
// A teacher's file read at start through a fetch the test controls: one that never answers, as a share that hangs,
// one that answers, one whose fetch dies. What never answers must not hold the program past the deadline, and is
// said with the file's full path.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue.h"
#include "exercise_file_reader.h"
#include "exercise_source.h"
#include "no_answer_text.h"

namespace {

using namespace std::chrono_literals;

const std::string GoodSet = "Тема: Ветвления\nЗаданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\nbegin end.\n";

// A fetch that waits in its own process, as a call to a share that hangs does, until the test lets it go: it opens a
// FIFO of the test's for reading and reads it to its end. The test's end of it opens only once the fetch has opened
// its own, so that the test knows the wait was the fetch's; closing it lets the fetch go.
class THangingFetch {
 public:
  THangingFetch() {
    char Folder[] = "/tmp/hanging-fetch-XXXXXX";
    EXPECT_NE(::mkdtemp(Folder), nullptr);
    Fifo = std::string(Folder) + "/share";
    EXPECT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  }
  ~THangingFetch() {
    LetGo();
    ::unlink(Fifo.c_str());
    ::rmdir(Fifo.substr(0, Fifo.rfind('/')).c_str());
  }
  TFetch Fetch() const {
    return [Fifo = Fifo](const std::string&) -> TFetchedFile {
      const int Descriptor = ::open(Fifo.c_str(), O_RDONLY);
      char Byte = 0;
      while (::read(Descriptor, &Byte, 1) > 0) {
      }
      ::close(Descriptor);
      return {std::nullopt, GoodSet};
    };
  }
  // Waits for the fetch to be waiting, then lets it go; true once it has.
  bool LetGo() {
    if (LetGone) return true;
    const int Descriptor = ::open(Fifo.c_str(), O_WRONLY);
    LetGone = Descriptor >= 0;
    ::close(Descriptor);
    return LetGone;
  }

 private:
  std::string Fifo;
  bool LetGone = false;
};

TFetch Answering(TFetchedFile File) {
  return [File](const std::string&) { return File; };
}

TEST(ExerciseFileReader, AFetchThatNeverAnswersGivesNothingOnceTheDeadlineHasPassed) {
  THangingFetch Hanging;
  const auto Started = std::chrono::steady_clock::now();
  const std::optional<drill::TExerciseFile> File =
      ReadExerciseFileAt("/share/exercises.txt", drill::TFileOrigin::Named, Hanging.Fetch(), 200ms);
  EXPECT_FALSE(File.has_value());
  EXPECT_GE(std::chrono::steady_clock::now() - Started, 200ms);
  EXPECT_TRUE(Hanging.LetGo());
}

TEST(ExerciseFileReader, WhatAFetchAnswersInTimeIsCheckedAsTheFilesBytes) {
  struct TCase {
    const char* What;
    TFetchedFile Fetched;
    bool Set;
    drill::TFault Fault;
  };
  const std::vector<TCase> Cases = {
      {"a set", {std::nullopt, GoodSet}, true, {}},
      {"bytes with a fault", {std::nullopt, "Задание\n"}, false, drill::TFault::NoStatement},
      {"a file that cannot be opened", {drill::TFileFault{drill::TFault::NoPermission, 0, 0, 0}, {}}, false,
       drill::TFault::NoPermission},
      {"a file too large", {drill::TFileFault{drill::TFault::TooLarge, 0, 0, 200000}, {}}, false,
       drill::TFault::TooLarge},
      {"an empty file", {std::nullopt, ""}, false, drill::TFault::Empty},
  };
  for (const TCase& Case : Cases) {
    const std::optional<drill::TExerciseFile> File =
        ReadExerciseFileAt("f.txt", drill::TFileOrigin::Named, Answering(Case.Fetched), 10s);
    ASSERT_TRUE(File.has_value()) << Case.What;
    EXPECT_EQ(File->Set.has_value(), Case.Set) << Case.What;
    if (Case.Set) {
      EXPECT_EQ(File->Set->Topic, "\xc2\xe5\xf2\xe2\xeb\xe5\xed\xe8\xff") << Case.What;
      continue;
    }
    ASSERT_FALSE(File->Faults.empty()) << Case.What;
    EXPECT_EQ(File->Faults.front().Fault, Case.Fault) << Case.What;
    EXPECT_EQ(File->Faults.front().Value, Case.Fetched.Fault ? Case.Fetched.Fault->Value : 0) << Case.What;
  }
}

TEST(ExerciseFileReader, AFetchThatDiesIsAFileThatCannotBeRead) {
  const TFetch Dying = [](const std::string&) -> TFetchedFile { ::raise(SIGKILL); return {}; };
  const std::optional<drill::TExerciseFile> File = ReadExerciseFileAt("f.txt", drill::TFileOrigin::Named, Dying, 10s);
  ASSERT_TRUE(File.has_value());
  ASSERT_EQ(File->Faults.size(), 1u);
  EXPECT_EQ(File->Faults.front().Fault, drill::TFault::ReadFailed);
}

TEST(ExerciseFileReader, TheFullPathIsTakenFromTheWorkingFolderWithoutAskingTheFile) {
  char* const Folder = ::getcwd(nullptr, 0);
  const std::string Here = Folder;
  std::free(Folder);
  EXPECT_EQ(FullPath("/mnt/share/задания.txt"), "/mnt/share/задания.txt");
  EXPECT_EQ(FullPath("задания.txt"), Here + "/задания.txt");
  EXPECT_EQ(FullPath("./8 класс/задания.txt"), Here + "/8 класс/задания.txt");
  EXPECT_EQ(FullPath("../задания.txt"), Here + "/../задания.txt");
}

TEST(ExerciseFileReader, AFileThatDoesNotAnswerAtStartIsSaidWithItsFullPathAndNothingOfItIsUsed) {
  for (const drill::TLanguage Language : {drill::TLanguage::Russian, drill::TLanguage::English}) {
    THangingFetch Hanging;
    std::optional<drill::results::TResultsPlace> Results;
    testing::internal::CaptureStderr();
    const bool Used = UseExercisesOf(StartReadingExercises("задания.txt", Hanging.Fetch(), 100ms), Language, Results);
    const std::string Said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Used);
    EXPECT_FALSE(Results.has_value());
    EXPECT_EQ(drill::Exercises().Topic, drill::BuiltInExercises().Topic);
    EXPECT_EQ(Said, drill::exercise_text::NoAnswerReport(Language, FullPath("задания.txt")));
    EXPECT_NE(Said.find(Language == drill::TLanguage::Russian ? "не отвечает" : "has not answered"), std::string::npos)
        << Said;
  }
}

}  // namespace
