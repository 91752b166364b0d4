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

}  // namespace

// Shared by the writer and its two threads, which race to report. Mutex guards the other fields,
// and Reported turns true once and stays so.
struct TRecordWriter::TState {
  std::mutex Mutex;
  std::condition_variable Changed;
  bool Reported = false;
  TWriteOutcome Outcome;
  std::function<void()> Done;

  // The first report wins and later ones are dropped. Done runs with Mutex held, so it must not
  // call Wait, Known or Outcome of this writer, which would lock it again.
  void Report(const TWriteOutcome& What) {
    std::lock_guard<std::mutex> Lock(Mutex);
    if (Reported) return;
    Reported = true;
    Outcome = What;
    if (Done) Done();
    Done = nullptr;
    Changed.notify_all();
  }
};

// Writes the bytes under a temporary name, then moves the finished file to the first free name:
// for the stem "a", "~a.1.tmp" and then "a.csv", "a_2.csv" and so on. No reader sees a
// half-written .csv.
TWriteOutcome WriteRecordOnce(TRecordFolder& Folder, const std::string& Stem, const std::string& Bytes) {
  std::string Temporary;
  TFolderError Error{TFolderFault::Exists};
  for (int N = 1; N <= MostNames && Error.Fault == TFolderFault::Exists; ++N) {
    Temporary = "~" + Stem + "." + std::to_string(N) + ".tmp";
    Error = Folder.CreateNew(Temporary, Bytes);
  }
  // Running out of names is reported as Other, so a caller never gets Exists.
  if (Error.Fault == TFolderFault::Exists) return {{TFolderFault::Other, 0}, {}};
  if (Failed(Error)) return {Error, {}};
  Error = {TFolderFault::Exists};
  for (int N = 1; N <= MostNames && Error.Fault == TFolderFault::Exists; ++N) {
    const std::string Name = Stem + (N == 1 ? "" : "_" + std::to_string(N)) + ".csv";
    Error = Folder.MoveNoReplace(Temporary, Name);
    if (!Failed(Error)) return {{}, Name};
  }
  // Reached only when no move succeeded, so the temporary file is still there to remove.
  Folder.Remove(Temporary);
  return {Error.Fault == TFolderFault::Exists ? TFolderError{TFolderFault::Other, 0} : Error, {}};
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
      // Gives up when the next try would start too late: with a pause of 2 s and a limit of 10 s,
      // a failure at 9 s is final.
      if (!Failed(Outcome.Error) || Next > Started + Retry.GiveUpAfter) return State->Report(Outcome);
      std::unique_lock<std::mutex> Lock(State->Mutex);
      // Woken early only when the outcome is already known: the watch below gave the write up.
      if (State->Changed.wait_until(Lock, Next, [&] { return State->Reported; })) return;
    }
  }).detach();
  // The watch does not stop a hanging write; it only settles the outcome, and a later report from
  // the write is ignored.
  std::thread([State = State, Deadline = Started + Retry.NoAnswerAfter] {
    {
      std::unique_lock<std::mutex> Lock(State->Mutex);
      if (State->Changed.wait_until(Lock, Deadline, [&] { return State->Reported; })) return;
    }
    // Report locks Mutex itself, so the lock above must be released first.
    State->Report({{TFolderFault::NoAnswer, 0}, {}});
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
