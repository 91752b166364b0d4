// SPDX-License-Identifier: MIT
// The writer: a name of its own for every record, no temporary file left, retries, and a share that hangs.
#include "record_writer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "memory_folder.h"

namespace {

using namespace drill::results;
using std::chrono::milliseconds;

constexpr TRetry Quick{milliseconds(10), milliseconds(100), milliseconds(2000)};

// Done is called on the writer's thread; the test waits for it as the window does.
class TDone {
 public:
  std::function<void()> Callback() {
    return [this] {
      std::lock_guard<std::mutex> Lock(Mutex);
      ++Calls;
      Changed.notify_all();
    };
  }
  void Wait() {
    std::unique_lock<std::mutex> Lock(Mutex);
    Changed.wait(Lock, [&] { return Calls > 0; });
  }
  int Count() {
    std::lock_guard<std::mutex> Lock(Mutex);
    return Calls;
  }

 private:
  std::mutex Mutex;
  std::condition_variable Changed;
  int Calls = 0;
};

TEST(RecordWriter, GivesEachRecordANameOfItsOwnAndLeavesNoTemporaryFile) {
  auto Folder = std::make_shared<TMemoryFolder>();
  for (const char* Bytes : {"first", "second", "third"}) {
    TDone Done;
    TRecordWriter Writer(Folder, "2026-12-19_08-05-09_PC_ivanov", Bytes, Quick, Done.Callback());
    Done.Wait();
    EXPECT_EQ(Writer.Outcome().Error.Fault, TFolderFault::None);
  }
  const std::map<std::string, std::string> Expected = {{"2026-12-19_08-05-09_PC_ivanov.csv", "first"},
                                                       {"2026-12-19_08-05-09_PC_ivanov_2.csv", "second"},
                                                       {"2026-12-19_08-05-09_PC_ivanov_3.csv", "third"}};
  EXPECT_EQ(Folder->Files(), Expected);
}

class FailingFolder : public ::testing::TestWithParam<TFolderFault> {};

TEST_P(FailingFolder, IsTriedAgainThenGivenUpWithWhy) {
  auto Folder = std::make_shared<TMemoryFolder>();
  Folder->FailWith(GetParam());
  TDone Done;
  TRecordWriter Writer(Folder, "stem", "bytes", Quick, Done.Callback());
  const TWriteOutcome Outcome = Writer.Wait();
  EXPECT_EQ(Outcome.Error.Fault, GetParam());
  EXPECT_GT(Folder->Attempts(), 2);
  EXPECT_TRUE(Folder->Files().empty());
  EXPECT_EQ(Done.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, FailingFolder,
                         ::testing::Values(TFolderFault::NoFolder, TFolderFault::NotAFolder,
                                           TFolderFault::NoPermission, TFolderFault::DiskFull, TFolderFault::Other));

TEST(RecordWriter, ASecondAttemptThatWorksSavesTheRecord) {
  auto Folder = std::make_shared<TMemoryFolder>();
  Folder->FailWith(TFolderFault::NoFolder, 2);
  TRecordWriter Writer(Folder, "stem", "bytes", {milliseconds(20), milliseconds(5000), milliseconds(6000)}, [] {});
  EXPECT_EQ(Writer.Wait().Error.Fault, TFolderFault::None);
  EXPECT_EQ(Folder->Attempts(), 3);
  EXPECT_EQ(Folder->Files().count("stem.csv"), 1u);
}

TEST(RecordWriter, AShareThatHangsIsGivenUpWhileItsThreadWaitsOn) {
  auto Folder = std::make_shared<TMemoryFolder>();
  Folder->Hang();
  TDone Done;
  {
    TRecordWriter Writer(Folder, "stem", "bytes", {milliseconds(10), milliseconds(50), milliseconds(200)},
                         Done.Callback());
    Folder->WaitUntilHanging();
    // The caller's thread was never held: the write is still blocked.
    EXPECT_FALSE(Writer.Known());
    EXPECT_EQ(Writer.Wait().Error.Fault, TFolderFault::NoAnswer);
  }
  EXPECT_EQ(Done.Count(), 1);
  // The blocked write comes back after the writer is gone, and is not reported again.
  Folder->Release();
  EXPECT_EQ(Done.Count(), 1);
}

}  // namespace
