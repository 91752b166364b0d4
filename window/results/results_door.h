// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "record_writer.h"
#include "run_record.h"

// Where a desktop program's runs leave it: one record a run in the folder the teacher named, written once the
// result is on screen, or marked unfinished when the run is closed before. Used on the window's thread only.
namespace drill::results {

struct TResultsPlace {
  std::string FolderPath;  // full, as it is said to the pupil, UTF-8
  std::shared_ptr<TRecordFolder> Folder;
  TSetIdentity Set;
};

class TResultsDoor {
 public:
  // Written is called on a thread of the writer's once a record is written or given up, and once more when a write
  // given up lands late: the window then asks for ScreenLine on its own thread.
  TResultsDoor(TResultsPlace Place, TWho Who, std::function<void()> Written, TRetry Retry = {});
  // The name the pupil gave before the first task, UTF-8.
  void SetAskedName(std::string Name);
  // After each event of the window: the record leaves once the result is on screen.
  void AfterEvent();
  // The run is closed: a record marked unfinished, when none has left yet; then waits for the writer, a few
  // seconds at most.
  void Close();
  // The line the result screen adds: why the record could not be written, or that it was after all once a folder
  // given up for no answer answered; empty until the outcome is known, and when the record was written in time.
  std::string ScreenLine() const;
  // Whose record, and under which name in the folder once written.
  std::string WrittenName() const;

 private:
  void Write();

  TResultsPlace Place;
  TWho Who;
  std::string AskedName;
  std::function<void()> Written;
  TRetry Retry;
  std::unique_ptr<TRecordWriter> Writer;
};

// The record's name before ".csv": the run's end, the computer and the account, as a file name takes them.
std::string RecordStem(const TRunFacts& Facts, const TWho& Who);

}  // namespace drill::results
