// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "record_folder.h"

// Writes one record into the folder away from the window's thread: under a temporary name first, then renamed to
// a name of its own, never over another file; the folder made when it is missing; retried for a few seconds before
// it gives up. A write given up for no answer is never tried again, since it may still land: when it does, its
// outcome replaces the one given.
namespace drill::results {

struct TRetry {
  std::chrono::milliseconds Pause{500};        // between two attempts
  std::chrono::milliseconds GiveUpAfter{4000};  // no attempt starts later
  // A write still not back by then is taken as lost: a share that hangs keeps its thread, not the program.
  std::chrono::milliseconds NoAnswerAfter{6000};
};

struct TWriteOutcome {
  TFolderError Error;  // None when written
  std::string Name;    // the record's name in the folder, once written
  bool Late = false;   // known after the writer had given the write up for no answer
};

// The first attempt names the record Stem + ".csv", then Stem + "_2.csv" and so on while the name is taken.
class TRecordWriter {
 public:
  // Starts at once. Done is called on a thread of the writer's once the outcome is known, and once more if a write
  // given up for no answer comes back after all.
  TRecordWriter(std::shared_ptr<TRecordFolder> Folder, std::string Stem, std::string Bytes, TRetry Retry,
                std::function<void()> Done);
  // Waits for the outcome (NoAnswerAfter at most); Done is not called afterwards.
  ~TRecordWriter();
  TRecordWriter(const TRecordWriter&) = delete;
  TRecordWriter& operator=(const TRecordWriter&) = delete;

  // Blocks until the outcome is known: NoAnswerAfter at most.
  TWriteOutcome Wait();
  // The outcome, once known; the late one once that is back.
  bool Known() const;
  TWriteOutcome Outcome() const;

 private:
  struct TState;
  std::shared_ptr<TState> State;
};

// One attempt, with no retry: what the writer's thread does each time.
TWriteOutcome WriteRecordOnce(TRecordFolder& Folder, const std::string& Stem, const std::string& Bytes);

}  // namespace drill::results
