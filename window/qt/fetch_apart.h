// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "exercise_file_reader.h"

// Calls Fetch(Path) in a child process of its own and waits for what it gives until Deadline has passed: nothing
// when it has not given it by then. A call to a share that hangs cannot be broken, and the kernel holds the
// process of a thread that waits in some (a FUSE share's: an SMB share mounted from the desktop) even past the
// program's end: in a child, the wait is the child's alone, and the program ends when it means to. The child is
// left to end whenever the share lets it. Where no child can be started, Fetch is called here.
std::optional<TFetchedFile> FetchApart(const TFetch& Fetch, const std::string& Path,
                                       std::chrono::milliseconds Deadline);
