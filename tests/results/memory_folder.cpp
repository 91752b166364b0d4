// SPDX-License-Identifier: MIT
#include "memory_folder.h"

using drill::results::TFolderError;
using drill::results::TFolderFault;

TFolderError TMemoryFolder::CreateNew(const std::string& Name, std::string_view Bytes) {
  std::unique_lock<std::mutex> Lock(Mutex);
  // Counted before any outcome is decided, so Attempts includes the calls that fail or hang.
  ++Creations;
  if (Hanging) {
    // Set before the wait to wake WaitUntilHanging. The wait gives up Mutex, without which Release
    // could not get in to end it; even then nothing is stored and the call reports a fault.
    Blocked = true;
    Changed.notify_all();
    Changed.wait(Lock, [&] { return !Hanging; });
    return {TFolderFault::Other, 5};
  }
  // FailUntil is inclusive: with 2, calls 1 and 2 fail and call 3 stores the file.
  if (Fault != TFolderFault::None && Creations <= FailUntil) return {Fault, 28};
  if (Stored.count(Name)) return {TFolderFault::Exists};
  Stored[Name] = std::string(Bytes);
  return {};
}

TFolderError TMemoryFolder::MoveNoReplace(const std::string& From, const std::string& To) {
  std::lock_guard<std::mutex> Lock(Mutex);
  // The check and the move share one lock, so two writers cannot both find To free.
  if (Stored.count(To)) return {TFolderFault::Exists};
  Stored[To] = Stored[From];
  Stored.erase(From);
  return {};
}

void TMemoryFolder::Remove(const std::string& Name) {
  std::lock_guard<std::mutex> Lock(Mutex);
  Stored.erase(Name);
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

void TMemoryFolder::Release() {
  std::lock_guard<std::mutex> Lock(Mutex);
  Hanging = false;
  Changed.notify_all();
}

void TMemoryFolder::WaitUntilHanging() {
  std::unique_lock<std::mutex> Lock(Mutex);
  // Blocked is not cleared by Release, so this returns at once if the write was caught earlier.
  Changed.wait(Lock, [&] { return Blocked; });
}

std::map<std::string, std::string> TMemoryFolder::Files() const {
  std::lock_guard<std::mutex> Lock(Mutex);
  return Stored;
}

int TMemoryFolder::Attempts() const {
  std::lock_guard<std::mutex> Lock(Mutex);
  return Creations;
}
