// SPDX-License-Identifier: MIT
// A teacher's file read at start through a fetch the test controls: one that never answers, as a share that hangs,
// and ones that answer; then the system's own fetch on a folder and on a missing file, which the program tells
// apart at start, and the full path a file that does not answer is named by.
//
// Usage: read-in-time

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "drill_window.h"
#include "exercise_file_reader.h"
#include "expect.h"

namespace {

using namespace std::chrono_literals;

const std::string GoodSet = "Тема: Ветвления\nЗаданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\nbegin end.\n";

// A fetch that waits, as a call to a share that hangs does, until the test lets it go; it says when it has started.
struct THangingFetch {
  HANDLE Started = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE Release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // The events outlive the test: the fetch's thread may still be waking when it ends.
  TFetch Fetch() const {
    return [Started = Started, Release = Release](const std::wstring&) -> TFetchedFile {
      SetEvent(Started);
      WaitForSingleObject(Release, INFINITE);
      return {std::nullopt, GoodSet};
    };
  }
};

void AFetchThatNeverAnswersGivesNothingOnceTheDeadlineHasPassed() {
  const THangingFetch Hanging;
  const ULONGLONG Started = GetTickCount64();
  const std::optional<drill::TExerciseFile> File =
      ReadExerciseFileAt(L"\\\\server\\share\\exercises.txt", drill::TFileOrigin::Named, Hanging.Fetch(), 200ms);
  Check(!File, "a fetch that never answers gave a file");
  // The tick count moves in steps of the system timer, some 16 ms.
  Check(GetTickCount64() - Started >= 180, "the wait ended before the deadline");
  Check(WaitForSingleObject(Hanging.Started, 0) == WAIT_OBJECT_0, "the fetch never started");
  SetEvent(Hanging.Release);
}

void WhatAFetchAnswersInTimeIsCheckedAsTheFilesBytes() {
  struct TCase {
    const char* What;
    TFetchedFile Fetched;
    std::optional<drill::TFault> Fault;
  };
  const std::vector<TCase> Cases = {
      {"a set", {std::nullopt, GoodSet}, std::nullopt},
      {"bytes with a fault", {std::nullopt, "Задание\n"}, drill::TFault::NoStatement},
      {"a file that cannot be opened", Refused(drill::TFault::NoPermission), drill::TFault::NoPermission},
      {"a file too large", Refused(drill::TFault::TooLarge, 200000), drill::TFault::TooLarge},
  };
  for (const TCase& Case : Cases) {
    const TFetchedFile Fetched = Case.Fetched;
    const std::optional<drill::TExerciseFile> File = ReadExerciseFileAt(
        L"f.txt", drill::TFileOrigin::Named, [Fetched](const std::wstring&) { return Fetched; }, 10s);
    Check(File.has_value(), std::string(Case.What) + ": no answer");
    Check(File->Set.has_value() == !Case.Fault, std::string(Case.What) + ": the set");
    if (Case.Fault)
      Check(!File->Faults.empty() && File->Faults.front().Fault == *Case.Fault &&
                File->Faults.front().Value == (Fetched.Fault ? Fetched.Fault->Value : 0),
            std::string(Case.What) + ": the fault");
  }
}

void AFolderAndAMissingFileAreToldApartAtStart() {
  wchar_t Temp[MAX_PATH];
  GetTempPathW(MAX_PATH, Temp);
  const std::wstring Folder = std::wstring(Temp) + L"Задания учителя " + std::to_wstring(GetCurrentProcessId());
  Check(CreateDirectoryW(Folder.c_str(), nullptr) != FALSE, "cannot make the folder");
  const std::optional<drill::TExerciseFile> AsFolder = ReadExerciseFileAt(Folder, drill::TFileOrigin::Named);
  const std::optional<drill::TExerciseFile> Missing =
      ReadExerciseFileAt(Folder + L"\\нет такого.txt", drill::TFileOrigin::Named);
  RemoveDirectoryW(Folder.c_str());
  Check(AsFolder && IsFolder(*AsFolder), "a folder is not read as a folder");
  Check(Missing && !IsFolder(*Missing) && Missing->Faults.size() == 1 &&
            Missing->Faults.front().Fault == drill::TFault::NotFound,
        "a missing file is not said to be missing");
}

void TheFullPathIsTakenFromTheWorkingFolder() {
  wchar_t Here[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, Here);
  std::wstring Folder = Here;
  if (Folder.back() != L'\\') Folder += L'\\';
  Check(FullPath(L"задания.txt") == Folder + L"задания.txt", "a name in the working folder");
  Check(FullPath(L".\\8 класс\\задания.txt") == Folder + L"8 класс\\задания.txt", "a path from the working folder");
  Check(FullPath(L"\\\\server\\share\\задания.txt") == L"\\\\server\\share\\задания.txt", "a share's path");
}

}  // namespace

int wmain() {
  return RunChecks(
      [] {
        AFetchThatNeverAnswersGivesNothingOnceTheDeadlineHasPassed();
        WhatAFetchAnswersInTimeIsCheckedAsTheFilesBytes();
        AFolderAndAMissingFileAreToldApartAtStart();
        TheFullPathIsTakenFromTheWorkingFolder();
      },
      "a file that does not answer gives nothing after the deadline; what answers is checked; a folder and a "
      "missing file are told apart; a relative path is made full");
}
