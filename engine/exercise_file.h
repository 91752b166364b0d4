// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "controls.h"

// A teacher's file of exercises: read, checked against everything the drill needs to play it, and either turned
// into a set of exercises or refused with every fault and the line of the file where it lies.
namespace drill {

// The largest file read: room for a set of MaxExercises full exercises in UTF-16, twice that in UTF-8; read and
// checked at start well within 2 ms.
constexpr long MaxExerciseFileBytes = 128 * 1024;
// Both well inside the 8-bit counters of a run: TasksStarted reaches TasksPerRun + 1, TaskKind the number of
// exercises, and the error count stops at 255.
constexpr int MaxExercises = 50;
constexpr int MaxTasksPerRun = 50;
constexpr int MaxStatementLines = 3;
// A program is seen whole: the grid grows to show every line and every character of it, up to all its cells.
constexpr int MaxProgramLineLength = GridColumns;
constexpr int MaxProgramLines = GridRows;
constexpr int MaxTopicLength = 80;

enum class TFault {
  // The file as a whole; the front end that opens it reports the first five.
  NotFound,
  NoPermission,
  IsFolder,
  NotRegularFile,
  ReadFailed,
  TooLarge,  // Value: its size in bytes
  Empty,
  NotText,
  OddUtf16,
  BadUtf8AfterBom,
  MixedEncodings,
  Koi8r,
  Cp866,
  MostlyUnreadable,  // Value: the lines the drill does not understand, Needed: the lines outside programs
  NoExercises,
  // The characters of a line, at Column (from 1).
  Tab,
  ControlCharacter,   // Character
  NoWindows1251Code,  // Character
  NoLetterByte,       // Value: a byte of Windows-1251 that stands for no character (0x98)
  // In a program line, at Column: a character an editor puts in for the one Pascal needs; one fault of each kind a
  // line, with every place of it.
  TypographicQuote,   // Character: ‘ ’ ‚ “ ” „ « »; an apostrophe is meant
  NoBreakSpace,       // a space is meant
  TypographicDash,    // Character: – —; a minus is meant
  // The lines of the file.
  UnknownLine,   // Text: the start of the line; Keyword: the one it resembles, if any
  MissingColon,  // Keyword: the word whose colon is missing or misplaced
  ProgramMarkerMissing,  // at the first line of a program that has no line "Программа:" above it
  StatementOutsideExercise,
  ProgramOutsideExercise,
  StatementAfterProgram,
  SecondProgram,
  TextAfterProgramMarker,
  SecondTopic,
  EmptyTopic,
  TopicTooLong,  // Value: its length
  SecondTasksPerRun,
  TasksPerRunNotANumber,
  TasksPerRunOutOfRange,  // Value
  TooManyExercises,
  FewerExercisesThanTasks,  // Value: the exercises, Needed: the tasks a run; at the line of the tasks a run, if any
  TooManyStatementLines,
  StatementTooWide,  // Value: its width in pixels, Needed: the width of a typical letter
  NoStatement,       // at the exercise's first line
  NoProgram,         // at the exercise's first line
  ProgramLineTooLong,  // Value: its length
  TooManyProgramLines,
  NothingToHide,  // at the line "Программа:": no line of the program has a character to hide
  BlankMarkInProgram,
  // The line that asks for the pupil's name.
  SecondAskPupilName,
  AskPupilNameNotYesOrNo,
  // The line of the school's grading scale. Text: the word or the part of it quoted.
  SecondGradeScale,
  GradeScaleEmpty,
  GradeScaleUnknownWord,       // Text
  GradeScaleIncomplete,        // Text
  GradeThresholdOutOfRange,    // Value: the percentage
  GradeThresholdsOutOfOrder,   // Value: the percentage, Needed: the one before it
  GradeScaleWithoutOtherwise,
  GradeScaleAfterOtherwise,    // Text
  // The line that names the results folder.
  SecondResultsFolder,
  EmptyResultsFolder,
  ResultsFolderTooLong,    // Value: its length
  ResultsFolderCharacter,  // Character, at Column
};

enum class TKeyword { Exercise, Topic, TasksPerRun, Grades, Statement, Program, AskPupilName, ResultsFolder };

// The start of a line quoted in a fault, at most so many characters, "..." after them.
constexpr std::size_t QuotedLineLength = 24;
// Of a typographic character found at several places of one program line, the places a fault names.
constexpr std::size_t MaxPlacesNamed = 12;

struct TPlace {
  int Column = 0;
  char32_t Character = 0;

  bool operator==(const TPlace& Other) const { return Column == Other.Column && Character == Other.Character; }
};

struct TFileFault {
  TFault Fault;
  int Line = 0;  // 0 for the file as a whole
  int Column = 0;
  long long Value = 0;
  long long Needed = 0;
  char32_t Character = 0;
  std::optional<TKeyword> Keyword = std::nullopt;
  // Windows-1251, ended by a zero byte; of a fixed size, so that a fault stays a plain value, cheap to copy and sort.
  std::array<char, QuotedLineLength + 4> Text{};
  // A fault in a line of a program: the exercise (from 1; 0 for a program outside any) and the line's number in
  // the program, 0 elsewhere; Text then quotes the start of the line.
  int Exercise = 0;
  int ProgramLine = 0;
  // A typographic character at several places of its line is one fault naming them all: Places of them in all,
  // the first MaxPlacesNamed here; the first is also Column and Character.
  int Places = 0;
  std::array<TPlace, MaxPlacesNamed> Place{};

  bool operator==(const TFileFault& Other) const;
};

// A file named on the command line or dropped onto the page must hold a set; a file in the default place that
// holds nothing but comments and blank lines (or no byte at all) stands for no set.
enum class TFileOrigin { Named, Default };

struct TExerciseFile {
  std::vector<TFileFault> Faults;  // ordered by line
  std::optional<TExerciseSet> Set;  // when the file holds a set and has no fault
  // The folder named for the runs' results, in UTF-8 as written (a relative one is relative to the file's folder);
  // empty where none is named. A default file may name one and no exercises: the built-in five then go there.
  std::string ResultsFolder;
  // Eight hexadecimal digits of the bytes read, which tell versions of a set apart in the results.
  std::string Fingerprint;
};

TExerciseFile ReadExerciseFile(std::string_view Bytes, TFileOrigin Origin);

// The keywords of the format, in the order a teacher is told them.
std::vector<TKeyword> FileKeywords();

}  // namespace drill
