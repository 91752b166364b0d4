// SPDX-License-Identifier: MIT
// The writer: a name of its own for every record, no temporary file left, retries, a share that hangs and answers
// late, and a folder it makes.
#include "record_writer.h"

#include <gtest/gtest.h>

#include "done_count.h"
#include "memory_folder.h"

namespace {

using namespace drill::results;
using std::chrono::milliseconds;

// Runs the real writer and its thread against a folder in memory, and checks what it reports and
// what it leaves behind. Each test sets the folder's behaviour first, starts a writer, then waits
// for its outcome or for Done before looking at the files. The cases go from plain saving through
// repeated failure to a write that hangs, is given up and may still be answered. Quick keeps the
// times short, so that tests which use up the retries end soon.
constexpr TRetry Quick{milliseconds(10), milliseconds(100), milliseconds(2000)};

TEST(RecordWriter, GivesEachRecordANameOfItsOwnAndLeavesNoTemporaryFile) {
  auto Folder = std::make_shared<TMemoryFolder>();
  for (const char* Bytes : {"first", "second", "third"}) {
    // Declared before the writer, so it is destroyed after it: the callback holds a pointer to
    // this object.
    TDoneCount Done;
    // The stem is the same each time and the folder is kept between rounds, so the second and
    // third records find the name taken and get _2 and _3.
    TRecordWriter Writer(Folder, "2026-12-19_08-05-09_PC_ivanov", Bytes, Quick, Done.Callback());
    ASSERT_TRUE(Done.Wait());
    EXPECT_EQ(Writer.Outcome().Error.Fault, TFolderFault::None);
  }
  const std::map<std::string, std::string> Expected = {{"2026-12-19_08-05-09_PC_ivanov.csv", "first"},
                                                       {"2026-12-19_08-05-09_PC_ivanov_2.csv", "second"},
                                                       {"2026-12-19_08-05-09_PC_ivanov_3.csv", "third"}};
  // Comparing the whole map also shows that no temporary file is left.
  EXPECT_EQ(Folder->Files(), Expected);
}

class FailingFolder : public ::testing::TestWithParam<TFolderFault> {};

TEST_P(FailingFolder, IsTriedAgainThenGivenUpWithWhy) {
  auto Folder = std::make_shared<TMemoryFolder>();
  Folder->FailWith(GetParam());
  TDoneCount Done;
  TRecordWriter Writer(Folder, "stem", "bytes", Quick, Done.Callback());
  const TWriteOutcome Outcome = Writer.Wait();
  EXPECT_EQ(Outcome.Error.Fault, GetParam());
  // More than two attempts show that the writer did try again; Done must still be called once, for
  // the final outcome and not for each attempt.
  EXPECT_GT(Folder->Attempts(), 2);
  EXPECT_TRUE(Folder->Files().empty());
  EXPECT_EQ(Done.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, FailingFolder,
                         ::testing::Values(TFolderFault::NotAFolder, TFolderFault::NoPermission,
                                           TFolderFault::DiskFull, TFolderFault::NotAvailable, TFolderFault::Other));

TEST(RecordWriter, ASecondAttemptThatWorksSavesTheRecord) {
  auto Folder = std::make_shared<TMemoryFolder>();
  // Attempts 1 and 2 fail and the third works, which makes the count of 3 below. The limits in the
  // next line are in seconds, so a slow machine still reaches the third attempt.
  Folder->FailWith(TFolderFault::NotAvailable, 2);
  TRecordWriter Writer(Folder, "stem", "bytes", {milliseconds(20), milliseconds(5000), milliseconds(6000)}, [] {});
  EXPECT_EQ(Writer.Wait().Error.Fault, TFolderFault::None);
  EXPECT_EQ(Folder->Attempts(), 3);
  EXPECT_EQ(Folder->Files().count("stem.csv"), 1u);
}

TEST(RecordWriter, AShareThatHangsIsGivenUpWhileItsThreadWaitsOn) {
  auto Folder = std::make_shared<TMemoryFolder>();
  Folder->Hang();
  TDoneCount Done;
  {
    // The inner scope ends the writer's life while its write is still blocked in the folder.
    TRecordWriter Writer(Folder, "stem", "bytes", {milliseconds(10), milliseconds(50), milliseconds(200)},
                         Done.Callback());
    Folder->WaitUntilHanging();
    // The caller's thread was never held: the write is still blocked.
    EXPECT_FALSE(Writer.Known());
    EXPECT_EQ(Writer.Wait().Error.Fault, TFolderFault::NoAnswer);
  }
  EXPECT_EQ(Done.Count(), 1);
  // The blocked write lands after the writer is gone, and is not reported to anyone.
  Folder->Release();
  // Waits until the write has landed under its .csv name, so the count after it is read when the
  // record is already there.
  Folder->WaitForRecords(1);
  EXPECT_EQ(Done.Count(), 1);
}

struct TLateAnswer {
  TFolderFault Answer;
  std::size_t Records;
};

class LateAnswer : public ::testing::TestWithParam<TLateAnswer> {};

TEST_P(LateAnswer, ReplacesTheNoAnswerAndIsTheOnlyAttempt) {
  auto Folder = std::make_shared<TMemoryFolder>();
  Folder->Hang();
  TDoneCount Done;
  TRecordWriter Writer(Folder, "stem", "bytes", {milliseconds(10), milliseconds(50), milliseconds(100)},
                       Done.Callback());
  EXPECT_EQ(Writer.Wait().Error.Fault, TFolderFault::NoAnswer);
  EXPECT_FALSE(Writer.Outcome().Late);
  // With None the blocked creation goes on and stores the file, giving one record; with
  // NotAvailable it returns before storing anything.
  Folder->Release(GetParam().Answer);
  // The first call of Done was for NoAnswer, the second is for the late answer, so the outcome is
  // read only after both.
  ASSERT_TRUE(Done.Wait(2));
  const TWriteOutcome Outcome = Writer.Outcome();
  EXPECT_TRUE(Outcome.Late);
  EXPECT_EQ(Outcome.Error.Fault, GetParam().Answer);
  EXPECT_EQ(Outcome.Name, GetParam().Records ? "stem.csv" : "");
  // A write that might still land is never tried again beside it.
  EXPECT_EQ(Folder->Attempts(), 1);
  EXPECT_EQ(Folder->Files().size(), GetParam().Records);
  EXPECT_EQ(Done.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(WrittenOrRefused, LateAnswer,
                         ::testing::Values(TLateAnswer{TFolderFault::None, 1},
                                           TLateAnswer{TFolderFault::NotAvailable, 0}));

// The first creation answers NoFolder, and the writer then has the folder made. With AboveToo the
// making itself fails with NoFolderAbove, which becomes the outcome, and the folder stays missing.
TEST(RecordWriter, MakesAMissingFolderButNotTheOneAboveIt) {
  for (const bool AboveToo : {false, true}) {
    auto Folder = std::make_shared<TMemoryFolder>();
    Folder->Unmake(AboveToo);
    TRecordWriter Writer(Folder, "stem", "bytes", Quick, [] {});
    EXPECT_EQ(Writer.Wait().Error.Fault, AboveToo ? TFolderFault::NoFolderAbove : TFolderFault::None);
    EXPECT_EQ(Folder->Exists(), !AboveToo);
    EXPECT_EQ(Folder->Files().count("stem.csv"), AboveToo ? 0u : 1u);
  }
}

}  // namespace
