// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "record_folder.h"

// A folder in memory whose every operation can be made to fail, or to hang until the test lets it go.
class TMemoryFolder final : public drill::results::TRecordFolder {
 public:
  drill::results::TFolderError CreateNew(const std::string& Name, std::string_view Bytes) override;
  drill::results::TFolderError MoveNoReplace(const std::string& From, const std::string& To) override;
  void Remove(const std::string& Name) override;
  drill::results::TFolderError MakeFolder() override;

  // What the attempts to create a file answer, up to the given one (counted from 1); those after it work.
  void FailWith(drill::results::TFolderFault Fault, int UpToAttempt = 1 << 30);
  // CreateNew blocks until Release, as a write to a share that hangs does; it then answers with Answer, and writes
  // the file where that is None.
  void Hang();
  void Release(drill::results::TFolderFault Answer = drill::results::TFolderFault::None);
  // Once a write is blocked in Hang.
  void WaitUntilHanging();
  // Once the folder holds Count records (named .csv).
  void WaitForRecords(std::size_t Count);
  // The folder is not there until MakeFolder makes it; with AboveToo, nor is the one it would be made in.
  void Unmake(bool AboveToo);
  bool Exists() const;

  std::map<std::string, std::string> Files() const;
  int Attempts() const;

 private:
  mutable std::mutex Mutex;
  std::condition_variable Changed;
  std::map<std::string, std::string> Stored;
  drill::results::TFolderFault Fault = drill::results::TFolderFault::None;
  int FailUntil = 0;
  int Creations = 0;
  bool Hanging = false;
  bool Blocked = false;
  drill::results::TFolderFault Answer = drill::results::TFolderFault::None;
  bool Missing = false;
  bool AboveMissing = false;
};
