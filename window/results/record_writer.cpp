// SPDX-License-Identifier: MIT
#include "record_writer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace drill::results {
namespace {

// More than a class could ever take in one second on one computer under one account.
constexpr int MostNames = 1000;

bool Failed(const TFolderError& Error) { return Error.Fault != TFolderFault::None; }

// Under the first free temporary name.
TFolderError CreateTemporary(TRecordFolder& Folder, const std::string& Stem, const std::string& Bytes,
                             std::string& Temporary) {
  TFolderError Error{TFolderFault::Exists};
  for (int N = 1; N <= MostNames && Error.Fault == TFolderFault::Exists; ++N) {
    Temporary = "~" + Stem + "." + std::to_string(N) + ".tmp";
    Error = Folder.CreateNew(Temporary, Bytes);
  }
  return Error;
}

}  // namespace

struct TRecordWriter::TState {
  std::mutex Mutex;
  std::condition_variable Changed;
  bool Reported = false;
  bool GivenUp = false;  // for no answer: the writing thread's outcome, when it comes, is late
  TWriteOutcome Outcome;
  std::function<void()> Done;

  // The writing thread's outcome, which it gives once: late where the watch gave the write up before.
  void Report(const TWriteOutcome& What) {
    std::lock_guard<std::mutex> Lock(Mutex);
    Outcome = What;
    Outcome.Late = GivenUp;
    Tell();
  }

  void GiveUp() {
    std::lock_guard<std::mutex> Lock(Mutex);
    if (Reported) return;
    GivenUp = true;
    Outcome = {{TFolderFault::NoAnswer, 0}, {}, false};
    Tell();
  }

 private:
  void Tell() {
    Reported = true;
    if (Done) Done();
    Changed.notify_all();
  }
};

TWriteOutcome WriteRecordOnce(TRecordFolder& Folder, const std::string& Stem, const std::string& Bytes) {
  std::string Temporary;
  TFolderError Error = CreateTemporary(Folder, Stem, Bytes, Temporary);
  if (Error.Fault == TFolderFault::NoFolder) {
    Error = Folder.MakeFolder();
    if (!Failed(Error)) Error = CreateTemporary(Folder, Stem, Bytes, Temporary);
  }
  if (Failed(Error)) return {Error, {}};
  Error = {TFolderFault::Exists};
  for (int N = 1; N <= MostNames && Error.Fault == TFolderFault::Exists; ++N) {
    const std::string Name = Stem + (N == 1 ? "" : "_" + std::to_string(N)) + ".csv";
    Error = Folder.MoveNoReplace(Temporary, Name);
    if (!Failed(Error)) return {{}, Name};
  }
  Folder.Remove(Temporary);
  return {Error, {}};
}

TRecordWriter::TRecordWriter(std::shared_ptr<TRecordFolder> Folder, std::string Stem, std::string Bytes,
                             TRetry Retry, std::function<void()> Done)
    : State(std::make_shared<TState>()) {
  State->Done = std::move(Done);
  const auto Started = std::chrono::steady_clock::now();
  // Both threads own what they use, so that either may outlive this object: a write that hangs in the system.
  std::thread([State = State, Folder = std::move(Folder), Stem = std::move(Stem), Bytes = std::move(Bytes), Retry,
               Started] {
    for (;;) {
      const TWriteOutcome Outcome = WriteRecordOnce(*Folder, Stem, Bytes);
      const auto Next = std::chrono::steady_clock::now() + Retry.Pause;
      if (!Failed(Outcome.Error) || Next > Started + Retry.GiveUpAfter) return State->Report(Outcome);
      std::unique_lock<std::mutex> Lock(State->Mutex);
      // A write given up while this one waited to try again is not tried again: the failure just met is the late
      // outcome.
      if (State->Changed.wait_until(Lock, Next, [&] { return State->GivenUp; })) {
        Lock.unlock();
        return State->Report(Outcome);
      }
    }
  }).detach();
  std::thread([State = State, Deadline = Started + Retry.NoAnswerAfter] {
    {
      std::unique_lock<std::mutex> Lock(State->Mutex);
      if (State->Changed.wait_until(Lock, Deadline, [&] { return State->Reported; })) return;
    }
    State->GiveUp();
  }).detach();
}

// Blocks until there is an outcome, which the watch bounds by NoAnswerAfter. Done has then
// finished, as Report holds Mutex while it runs.
TRecordWriter::~TRecordWriter() {
  Wait();
  std::lock_guard<std::mutex> Lock(State->Mutex);
  State->Done = nullptr;
}

TWriteOutcome TRecordWriter::Wait() {
  std::unique_lock<std::mutex> Lock(State->Mutex);
  State->Changed.wait(Lock, [&] { return State->Reported; });
  return State->Outcome;
}

bool TRecordWriter::Known() const {
  std::lock_guard<std::mutex> Lock(State->Mutex);
  return State->Reported;
}

// Does not wait; the value is the result only once Known gives true.
TWriteOutcome TRecordWriter::Outcome() const {
  std::lock_guard<std::mutex> Lock(State->Mutex);
  return State->Outcome;
}

}  // namespace drill::results
