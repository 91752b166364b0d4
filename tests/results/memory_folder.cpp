// SPDX-License-Identifier: MIT
#include "memory_folder.h"

#include <algorithm>

using drill::results::TFolderError;
using drill::results::TFolderFault;

// Keeps files in a map and lets a test steer how each operation ends. One mutex guards all the
// state, and one condition variable serves the blocked write and the waiting tests alike, hence
// notify_all. CreateNew counts the attempt, then checks in turn for a hang, a missing folder, a
// set fault and a name already taken, and stores the bytes only when none applies. A hang with the
// answer None falls through to those later checks.
TFolderError TMemoryFolder::CreateNew(const std::string& Name, std::string_view Bytes) {
  std::unique_lock<std::mutex> Lock(Mutex);
  ++Creations;
  if (Hanging) {
    Blocked = true;
    Changed.notify_all();
    // The wait gives up the mutex, so Release and the other calls can get in while this write is
    // blocked.
    Changed.wait(Lock, [&] { return !Hanging; });
    if (Answer != TFolderFault::None) return {Answer, 5};
  }
  if (Missing) return {TFolderFault::NoFolder, 2};
  // After FailWith(Fault, 2), creations 1 and 2 fail and the third goes on; attempts that hung or
  // found no folder have been counted too.
  if (Fault != TFolderFault::None && Creations <= FailUntil) return {Fault, 28};
  if (Stored.count(Name)) return {TFolderFault::Exists};
  Stored[Name] = std::string(Bytes);
  return {};
}

TFolderError TMemoryFolder::MoveNoReplace(const std::string& From, const std::string& To) {
  std::lock_guard<std::mutex> Lock(Mutex);
  // Check and move happen under one lock, so two writers cannot both take the same name.
  if (Stored.count(To)) return {TFolderFault::Exists};
  Stored[To] = Stored[From];
  Stored.erase(From);
  // Wakes WaitForRecords, as a move can give a file its .csv name.
  Changed.notify_all();
  return {};
}

void TMemoryFolder::Remove(const std::string& Name) {
  std::lock_guard<std::mutex> Lock(Mutex);
  Stored.erase(Name);
}

TFolderError TMemoryFolder::MakeFolder() {
  std::lock_guard<std::mutex> Lock(Mutex);
  if (AboveMissing) return {TFolderFault::NoFolderAbove, 2};
  Missing = false;
  return {};
}

void TMemoryFolder::Unmake(bool AboveToo) {
  std::lock_guard<std::mutex> Lock(Mutex);
  Missing = true;
  AboveMissing = AboveToo;
}

bool TMemoryFolder::Exists() const {
  std::lock_guard<std::mutex> Lock(Mutex);
  return !Missing;
}

void TMemoryFolder::FailWith(TFolderFault NewFault, int UpToAttempt) {
  std::lock_guard<std::mutex> Lock(Mutex);
  Fault = NewFault;
  FailUntil = UpToAttempt;
}

void TMemoryFolder::Hang() {
  std::lock_guard<std::mutex> Lock(Mutex);
  Hanging = true;
}

void TMemoryFolder::Release(TFolderFault WithAnswer) {
  std::lock_guard<std::mutex> Lock(Mutex);
  Hanging = false;
  Answer = WithAnswer;
  Changed.notify_all();
}

// Blocked is never cleared, so this returns at once if a write has hung before, even one released
// since.
void TMemoryFolder::WaitUntilHanging() {
  std::unique_lock<std::mutex> Lock(Mutex);
  Changed.wait(Lock, [&] { return Blocked; });
}

void TMemoryFolder::WaitForRecords(std::size_t Count) {
  std::unique_lock<std::mutex> Lock(Mutex);
  Changed.wait(Lock, [&] {
    return static_cast<std::size_t>(std::count_if(Stored.begin(), Stored.end(), [](const auto& File) {
             return File.first.size() > 4 && File.first.compare(File.first.size() - 4, 4, ".csv") == 0;
           })) >= Count;
  });
}

// Returns a copy, which a test can examine while a writer's thread goes on changing the folder.
std::map<std::string, std::string> TMemoryFolder::Files() const {
  std::lock_guard<std::mutex> Lock(Mutex);
  return Stored;
}

int TMemoryFolder::Attempts() const {
  std::lock_guard<std::mutex> Lock(Mutex);
  return Creations;
}
