// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "fetched_file.h"

// A fetch of a file started in a child process of its own, and waited for until its deadline when the program
// needs the file. A call to a share that hangs cannot be broken, and the kernel holds the process of a thread that
// waits in some (a FUSE share's: an SMB share mounted from the desktop) even past the program's end: in a child,
// the wait is the child's alone, and the program ends when it means to. The child is left to end whenever the
// share lets it. Where no child can be started, the fetch is made at once, here.
class TFetchApart {
 public:
  // Starts Fetch(Path) at once; Deadline counts from now.
  TFetchApart(const std::function<TFetchedFile(const std::string&)>& Fetch, const std::string& Path,
              std::chrono::milliseconds Deadline);
  TFetchApart(TFetchApart&& Other) noexcept;
  TFetchApart(const TFetchApart&) = delete;
  TFetchApart& operator=(const TFetchApart&) = delete;
  TFetchApart& operator=(TFetchApart&&) = delete;
  ~TFetchApart();

  // What the fetch gave, waited for until the deadline counted from its start: nothing when it has not given it by
  // then. Once only.
  std::optional<TFetchedFile> Answer();

 private:
  // In the parent, with the child's id in Child; in the child, with Child 0 and nothing of the parent's open but
  // the pipe's end it writes to. False where no child could be started.
  bool StartChild();
  [[noreturn]] void SendAndEnd(const TFetchedFile& File) const;

  std::chrono::steady_clock::time_point Until;
  int Child = -1;
  int Pipe = -1;  // in the parent, its end to read; in the child, its end to write
  std::optional<TFetchedFile> Fetched;
};
