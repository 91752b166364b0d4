// SPDX-License-Identifier: MIT
#include "results_by_task.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "pupil_table.h"
#include "run_record.h"

namespace drill::results {
namespace {

struct TTaskRow {
  std::string Topic, File, Number, Statement;
  std::set<std::string> Given, Solved;  // by pupil
};

// A task's number as a number, for its order; one that is no number goes last.
long NumberOf(const std::string& Text) {
  if (Text.empty() || Text.size() > 9 || !std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; }))
    return 1000000000L;
  return std::stol(Text);
}

}  // namespace

std::vector<std::vector<std::string>> TaskTallyOf(const TClassTable& Table) {
  std::map<std::string, std::size_t> Sets;  // by topic and file, in the order first played
  std::map<std::pair<std::size_t, std::pair<long, std::string>>, TTaskRow> Rows;
  for (std::size_t Line = 1; Line < Table.Lines.size(); ++Line) {
    const std::vector<std::string>& Run = Table.Lines[Line];
    const std::size_t Set = Sets.emplace(Run[TopicColumn] + "\n" + Run[FileColumn], Sets.size()).first->second;
    const std::string Pupil = PupilKey(Run[PupilColumn]);
    // The best grade's column closes the line; a task not reached has its columns empty.
    for (std::size_t At = FixedColumns; At + ColumnsPerTask < Run.size(); At += ColumnsPerTask) {
      const std::string& Number = Run[At];
      if (Number.empty()) continue;
      TTaskRow& Row = Rows[{Set, {NumberOf(Number), Number}}];
      if (Row.Given.empty()) Row = {Run[TopicColumn], Run[FileColumn], Number, Run[At + 1], {}, {}};
      Row.Given.insert(Pupil);
      if (Run[At + 2] == SolvedTask) Row.Solved.insert(Pupil);
    }
  }
  std::vector<std::vector<std::string>> Lines = {
      {"Тема", "Файл заданий", "Задание", "Условие", "Решили учеников", "Получали учеников"}};
  for (const auto& Each : Rows) {
    const TTaskRow& Row = Each.second;
    Lines.push_back({Row.Topic, Row.File, Row.Number, Row.Statement, std::to_string(Row.Solved.size()),
                     std::to_string(Row.Given.size())});
  }
  return Lines;
}

}  // namespace drill::results
