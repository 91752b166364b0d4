// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "run_facts.h"

// One run's record: a header line in Russian and one line of data, the same bytes from Linux and from Windows.
namespace drill::results {

// Who ran the program, in UTF-8: the account's login and full name (the display name on Windows), and the
// computer's name.
struct TWho {
  std::string Login;
  std::string FullName;
  std::string Computer;
};

// The set the run drew from, in UTF-8: its topic, the file's name without its folder (empty for the built-in five)
// and the file's fingerprint.
struct TSetIdentity {
  std::string Topic;
  std::string FileName;
  std::string Fingerprint;
};

struct TLocalTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
TLocalTime LocalTimeOf(std::chrono::system_clock::time_point Time);
std::string DateText(const TLocalTime& Time);  // 2026-12-19
std::string TimeText(const TLocalTime& Time);  // 08:05:09

// The name the pupil gave when asked (empty when not asked), else the account's full name, else its login.
std::string PupilOf(const TWho& Who, const std::string& AskedName);

// The columns before the tasks'; each task then has four.
constexpr int FixedColumns = 14;
constexpr int ColumnsPerTask = 4;
enum TColumn {
  DateColumn, StartColumn, EndColumn, PupilColumn, LoginColumn, ComputerColumn, TopicColumn, FileColumn,
  FingerprintColumn, TasksColumn, ErrorsColumn, PercentColumn, GradeColumn, StateColumn
};

// The header for a run of Tasks tasks.
std::vector<std::string> RecordHeader(int Tasks);
std::vector<std::string> RecordFields(const TRunFacts& Facts, const TWho& Who, const std::string& AskedName,
                                      const TSetIdentity& Set);
// The whole file: the byte order mark, the header and the line of data.
std::string RecordText(const TRunFacts& Facts, const TWho& Who, const std::string& AskedName,
                       const TSetIdentity& Set);

// What the grade column says of the drill's own grade of 2 (a school's scale gives its lowest grade as it is), and
// the state column of a run with and without its result.
constexpr const char* NotCounted = "не засчитано";
constexpr const char* Finished = "завершён";
constexpr const char* Unfinished = "не завершён";
// The outcome column of a task solved.
constexpr const char* SolvedTask = "решено";

}  // namespace drill::results
