// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "exercise_file.h"
#include "fetched_file.h"
#include "no_answer_text.h"

// Where the Windows program finds a teacher's exercises, and how it reads them; paths in UTF-16, as Windows names
// files, so that Cyrillic letters in a folder's name play no part.

// exercises.txt in the program's own folder, where a teacher copies it with the unzipped program. Empty when there
// is no such file.
std::wstring DefaultExerciseFilePath();

using TFetch = std::function<TFetchedFile(const std::wstring& Path)>;

// The system's calls that reach the file at Path. What keeps it from being read (missing, not allowed, a folder, a
// device, too large) is a fault of its own. A file on a share that hangs may keep any of the calls waiting.
TFetchedFile FetchExerciseFile(const std::wstring& Path);

// Reads and checks the file at Path, fetched on a thread of its own: nothing when Fetch has not answered within
// Deadline, and the program goes on without the file (and ends while the thread still waits).
std::optional<drill::TExerciseFile> ReadExerciseFileAt(
    const std::wstring& Path, drill::TFileOrigin Origin, const TFetch& Fetch = FetchExerciseFile,
    std::chrono::milliseconds Deadline = drill::exercise_text::NoAnswerAfter);

// Whether a file read holds only the fault of being a folder.
bool IsFolder(const drill::TExerciseFile& File);

// Path from the root of its drive or share, a relative one taken from the working folder; found without a call to
// the file system, which could wait where the file does not answer.
std::wstring FullPath(const std::wstring& Path);
