// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "exercise_file.h"
#include "fetch_apart.h"
#include "fetched_file.h"
#include "no_answer_text.h"

// Where the Linux program finds a teacher's exercises, and how it reads them.

// The first exercise file of the configuration folders, the user's ($XDG_CONFIG_HOME, ~/.config) before the
// system's ($XDG_CONFIG_DIRS, /etc/xdg): "pascal-drill/exercises.txt" in each. Empty when there is none.
std::string DefaultExerciseFilePath();

using TFetch = std::function<TFetchedFile(const std::string& Path)>;

// The system's calls that reach the file at Path. What keeps it from being read (missing, not allowed, a folder, a
// device, too large) is a fault of its own; a FIFO or a device is never opened for reading. A file on a share that
// hangs may keep any of the calls waiting for good.
TFetchedFile FetchExerciseFile(const std::string& Path);

// A teacher's file whose reading has started: it is fetched apart from the program (see TFetchApart), so that the
// program may do other work meanwhile (start the toolkit), and checked when taken.
class TExerciseFileRead {
 public:
  TExerciseFileRead(std::string Path, drill::TFileOrigin Origin, const TFetch& Fetch = FetchExerciseFile,
                    std::chrono::milliseconds Deadline = drill::exercise_text::NoAnswerAfter);
  const std::string& Path() const { return FilePath; }
  drill::TFileOrigin Origin() const { return FileOrigin; }
  // The file read and checked, waited for until Deadline counted from the start: nothing when Fetch has not
  // answered by then, and the program goes on without the file. Once only.
  std::optional<drill::TExerciseFile> Take();

 private:
  std::string FilePath;
  drill::TFileOrigin FileOrigin;
  TFetchApart Fetching;
};

// The file at Path read and checked at once, as above.
std::optional<drill::TExerciseFile> ReadExerciseFileAt(
    const std::string& Path, drill::TFileOrigin Origin, const TFetch& Fetch = FetchExerciseFile,
    std::chrono::milliseconds Deadline = drill::exercise_text::NoAnswerAfter);

// Path from the root, a relative one taken from the working folder; found without a call to the file system, which
// could wait where the file does not answer.
std::string FullPath(const std::string& Path);
