// SPDX-License-Identifier: MIT
// A teacher's file read at start through a fetch the test controls: one that never answers, as a share that hangs,
// one that answers, one whose fetch dies. What never answers must not hold the program past the deadline, and is
// said with the file's full path.
#include <signal.h>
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

// A fetch that waits in its own process, as a call to a share that hangs does, until the test lets it go. It says
// when it has started, so that a test knows the wait was the fetch's and not a fetch that never began.
class THangingFetch {
 public:
  THangingFetch() {
    EXPECT_EQ(::pipe(Started), 0);
    EXPECT_EQ(::pipe(Release), 0);
  }
  ~THangingFetch() {
    for (int Descriptor : {Started[0], Started[1], Release[0], Release[1]}) ::close(Descriptor);
  }
  TFetch Fetch() const {
    return [Started = Started, Release = Release](const std::string&) -> TFetchedFile {
      ::close(Release[1]);
      char Byte = 1;
      if (::write(Started[1], &Byte, 1) != 1) std::abort();
      while (::read(Release[0], &Byte, 1) != 0) {
      }
      return {std::nullopt, GoodSet};
    };
  }
  bool HasStarted() const {
    char Byte = 0;
    return ::read(Started[0], &Byte, 1) == 1;
  }

 private:
  int Started[2] = {-1, -1};
  int Release[2] = {-1, -1};
};

TFetch Answering(TFetchedFile File) {
  return [File](const std::string&) { return File; };
}

TEST(ExerciseFileReader, AFetchThatNeverAnswersGivesNothingOnceTheDeadlineHasPassed) {
  const THangingFetch Hanging;
  const auto Started = std::chrono::steady_clock::now();
  const std::optional<drill::TExerciseFile> File =
      ReadExerciseFileAt("/share/exercises.txt", drill::TFileOrigin::Named, Hanging.Fetch(), 200ms);
  EXPECT_FALSE(File.has_value());
  EXPECT_GE(std::chrono::steady_clock::now() - Started, 200ms);
  EXPECT_TRUE(Hanging.HasStarted());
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
    const THangingFetch Hanging;
    std::optional<drill::results::TResultsPlace> Results;
    testing::internal::CaptureStderr();
    const bool Used = UseExercisesOf("задания.txt", Language, Results, Hanging.Fetch(), 100ms);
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
