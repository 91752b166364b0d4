// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>

// A real folder that hangs as a share does and then answers: hanging_share.py serving a FUSE file system over a
// folder of the test's own. The first file made in it waits until Answer. Needs /dev/fuse and the right to mount
// (root, as in CI).
class THangingShare {
 public:
  THangingShare();
  // Answers, unmounts and removes both folders.
  ~THangingShare();
  THangingShare(const THangingShare&) = delete;
  THangingShare& operator=(const THangingShare&) = delete;

  // Empty once mounted; else why it could not be.
  const std::string& Refused() const { return Why; }
  // The mounted folder, and the folder behind it, where what landed can be seen without the share.
  const std::string& Path() const { return Mount; }
  const std::string& Backing() const { return Behind; }
  // Once the first file made is waiting.
  void WaitUntilHanging();
  void Answer();

 private:
  std::string ReadLine();

  std::string Scratch, Behind, Mount, Why;
  pid_t Child = -1;
  std::FILE* Said = nullptr;  // the child's standard output
  int Told = -1;              // its standard input
  bool Mounted = false;
};
