// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grade_scale.h"

// The exercises a run draws from (the five built-in ones, or a teacher's set) and the two line buffers that hold
// the current one.
namespace drill {

constexpr int MaxLineLength = 80;
constexpr int MaxLines = 20;
constexpr int BuiltInTaskKinds = 5;
constexpr int BuiltInTasksPerRun = 2;

// One program line. Positions count from 1; those past Length keep whatever was last stored there.
struct TProgramLine {
  std::uint8_t Length = 0;
  std::array<std::uint8_t, MaxLineLength> Chars{};

  std::uint8_t Char(int Position) const { return Chars[Position - 1]; }
  void SetChar(int Position, std::uint8_t Code) { Chars[Position - 1] = Code; }
};

// Copies the length (at most 80) and the characters 1..length; the rest of Dest stays as it was.
void CopyLine(TProgramLine& Dest, const TProgramLine& Source);
void CopyLine(TProgramLine& Dest, std::string_view Source);

// Lines 1..20; line 1 is the top row of the grid.
struct TProgramText {
  std::array<TProgramLine, MaxLines> Lines{};

  TProgramLine& operator[](int Line) { return Lines[Line - 1]; }
  const TProgramLine& operator[](int Line) const { return Lines[Line - 1]; }
};

// One exercise as it stands in the source, in UTF-8; LoadTask converts it to Windows-1251.
struct TTaskText {
  const char* Statement1;
  const char* Statement2;
  const char* Statement3;
  std::uint8_t LineCount;
  std::array<const char*, 9> Lines;
};

// Kind k is TaskCatalogue[k - 1].
extern const std::array<TTaskText, BuiltInTaskKinds> TaskCatalogue;
// What the caption names as the built-in exercises' topic.
constexpr const char* BuiltInTopic = "Паскаль: линейные алгоритмы.";

// One exercise in Windows-1251: up to three statement lines (empty where unused) and 1..20 program lines.
struct TExercise {
  std::string Statement1, Statement2, Statement3;
  std::vector<std::string> Lines;

  bool operator==(const TExercise& Other) const;
};

// The exercises a run draws from, kind k being Exercises[k - 1], and how many tasks a run has.
struct TExerciseSet {
  std::string Topic;  // Windows-1251
  int TasksPerRun = BuiltInTasksPerRun;
  std::vector<TExercise> Exercises;
  // Whether the pupil's name is asked before the first task.
  bool AskPupilName = false;
  // The school's own grades; without them, the drill's table of 9 to 6.
  std::optional<TGradeScale> Scale;

  bool operator==(const TExerciseSet& Other) const;
};

// TaskCatalogue in Windows-1251, with its topic and two tasks a run.
const TExerciseSet& BuiltInExercises();
// The set runs draw from: the built-in one until UseExercises replaces it.
const TExerciseSet& Exercises();
void UseExercises(TExerciseSet Set);
int TasksPerRun();

extern TProgramText SourceLines;  // the intact program of the current task
extern TProgramText ShownLines;   // the working copy the student restores
extern std::uint8_t LineCount;    // 1..20; 8 or 9 in the built-in exercises
extern std::string StatementLine1;
extern std::string StatementLine2;
extern std::string StatementLine3;

// Kind is 1..the number of exercises of the set in use. Writes the statement, LineCount and
// SourceLines[1..LineCount] and nothing else: the caller has already emptied the lines and the statement.
void LoadTask(int Kind);

}  // namespace drill
