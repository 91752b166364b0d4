// SPDX-License-Identifier: MIT
#include "run_record.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "charset.h"
#include "csv_text.h"

namespace drill::results {
namespace {

// Builds one run's CSV text, a header row and a data row that must agree column by column.
// RecordFields writes the fixed values and then a group of values for each task done, and
// RecordText counts those fields to learn how many task groups RecordHeader must name. The date,
// time and name helpers fill the fixed columns. Values are matched to names by position alone, so
// a new column has to be added at the same place in both lists, in TColumn and in the column
// constants.
std::string Two(int N) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "%02d", N);
  return Text;
}

const char* OutcomeText(TTaskOutcome Outcome) { return Outcome == TTaskOutcome::Solved ? SolvedTask : "не решено"; }

}  // namespace

TLocalTime LocalTimeOf(std::chrono::system_clock::time_point Time) {
  const std::time_t Seconds = std::chrono::system_clock::to_time_t(Time);
  std::tm Local{};
#ifdef _WIN32
  localtime_s(&Local, &Seconds);
#else
  localtime_r(&Seconds, &Local);
#endif
  // std::tm counts years from 1900 and months from 0: a tm_year of 126 with a tm_mon of 11 becomes
  // 2026 and 12.
  return {Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday, Local.tm_hour, Local.tm_min, Local.tm_sec};
}

std::string DateText(const TLocalTime& Time) {
  return std::to_string(Time.Year) + "-" + Two(Time.Month) + "-" + Two(Time.Day);
}

std::string TimeText(const TLocalTime& Time) {
  return Two(Time.Hour) + ":" + Two(Time.Minute) + ":" + Two(Time.Second);
}

std::string PupilOf(const TWho& Who, const std::string& AskedName) {
  if (!AskedName.empty()) return AskedName;
  return Who.FullName.empty() ? Who.Login : Who.FullName;
}

std::vector<std::string> RecordHeader(int Tasks) {
  std::vector<std::string> Header = {"Дата",   "Начало",  "Конец",   "Ученик",  "Учётная запись",
                                     "Компьютер", "Тема", "Файл заданий", "Отпечаток файла", "Заданий",
                                     "Ошибок", "Процент", "Оценка",  "Сеанс"};
  // Tasks are numbered from 1 in the header. Two tasks give 14 + 2 * 4 = 22 names; zero tasks
  // leave just the fixed ones.
  for (int Task = 1; Task <= Tasks; ++Task) {
    const std::string Name = "Задание " + std::to_string(Task) + ": ";
    for (const char* Column : {"номер", "условие", "итог", "секунд"}) Header.push_back(Name + Column);
  }
  return Header;
}

std::vector<std::string> RecordFields(const TRunFacts& Facts, const TWho& Who, const std::string& AskedName,
                                      const TSetIdentity& Set) {
  const TLocalTime Start = LocalTimeOf(Facts.Start);
  // An unfinished run gets empty percent and grade fields rather than fewer fields, so the later
  // columns do not shift. In a finished run a grade of "2" is written as NotCounted, unless
  // OwnScale is set, when it stays "2".
  std::vector<std::string> Fields = {DateText(Start),
                                     TimeText(Start),
                                     TimeText(LocalTimeOf(Facts.End)),
                                     PupilOf(Who, AskedName),
                                     Who.Login,
                                     Who.Computer,
                                     Set.Topic,
                                     Set.FileName.empty() ? "встроенные задания" : Set.FileName,
                                     Set.Fingerprint,
                                     std::to_string(Facts.Tasks),
                                     std::to_string(Facts.Errors),
                                     Facts.Finished ? std::to_string(Facts.Percent) : "",
                                     !Facts.Finished                              ? ""
                                     : Facts.Grade == "2" && !Facts.OwnScale ? NotCounted
                                                                             : Facts.Grade,
                                     Facts.Finished ? Finished : Unfinished};
  // An unfinished run's task on screen has no verdict yet: it is not among the tasks done.
  const std::size_t Done = std::min(Facts.Done.size(), static_cast<std::size_t>(Facts.Tasks));
  for (std::size_t I = 0; I < Done; ++I) {
    const TTaskFact& Task = Facts.Done[I];
    Fields.push_back(std::to_string(Task.Exercise));
    // The statement is converted from Windows-1251 because the rest of the record is UTF-8.
    Fields.push_back(Utf8FromWindows1251(Task.Statement));
    Fields.push_back(OutcomeText(Task.Outcome));
    Fields.push_back(std::to_string(Task.Seconds));
  }
  return Fields;
}

std::string RecordText(const TRunFacts& Facts, const TWho& Who, const std::string& AskedName,
                       const TSetIdentity& Set) {
  const std::vector<std::string> Fields = RecordFields(Facts, Who, AskedName, Set);
  // Undoes the layout of RecordFields: 22 fields give (22 - 14) / 4 = 2 tasks. The header so
  // covers the tasks written, which can be fewer than Facts.Tasks.
  const int Tasks = static_cast<int>(Fields.size() - FixedColumns) / ColumnsPerTask;
  return std::string(Utf8Bom) + CsvLine(RecordHeader(Tasks)) + CsvLine(Fields);
}

}  // namespace drill::results
