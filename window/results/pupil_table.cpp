// SPDX-License-Identifier: MIT
#include "pupil_table.h"

#include <algorithm>
#include <map>
#include <utility>

#include "run_record.h"

namespace drill::results {
namespace {

// Folds the class table's lines into one row for a pupil and a set, a set being a topic with its
// file. PupilTableOf counts on the lines being oldest first, as ClassTableOf sorts them: that is
// why the last assignment of a name, a date or a finished run is the latest one. PupilKey decides
// which spellings are one pupil, and ClassTableOf groups by it too. The rows point into the
// table's lines instead of copying them, so the table has to stay unchanged while they are in use.
struct TPupilRow {
  std::string Name;  // as given in the last run
  std::string Topic, File;
  std::vector<std::string> Logins;
  int Runs = 0;
  int Finished = 0;
  const std::vector<std::string>* Best = nullptr;  // the finished run with the highest percentage, the first such
  const std::vector<std::string>* LastFinished = nullptr;
  std::string LastDate;
};

std::string Joined(const std::vector<std::string>& Texts) {
  std::string Text;
  for (const std::string& Each : Texts) Text += (Text.empty() ? "" : ", ") + Each;
  return Text;
}

}  // namespace

std::string PupilKey(const std::string& Name) {
  // "Пётр А" and "петр  а" both give "петра". The order of the words still matters.
  std::string Key;
  for (std::size_t I = 0; I < Name.size(); ++I) {
    const unsigned char C = static_cast<unsigned char>(Name[I]);
    // Zero after the last byte is no continuation byte, so a character cut off at the end is
    // copied as it is.
    const unsigned char Next = I + 1 < Name.size() ? static_cast<unsigned char>(Name[I + 1]) : 0;
    if (C == ' ' || C == '\t') continue;
    if (C == 0xC2 && Next == 0xA0) {  // a no-break space
      ++I;
      continue;
    }
    if (C >= 'A' && C <= 'Z') {
      Key += static_cast<char>(C - 'A' + 'a');
      continue;
    }
    if ((C != 0xD0 && C != 0xD1) || (Next & 0xC0) != 0x80) {
      Key += static_cast<char>(C);
      continue;
    }
    // A Cyrillic letter, U+0400 to U+047F: capitals to small ones, «ё» to «е».
    unsigned Letter = ((C & 0x1Fu) << 6) | (Next & 0x3Fu);
    if (Letter >= 0x400 && Letter <= 0x40F) Letter += 0x50;
    else if (Letter >= 0x410 && Letter <= 0x42F) Letter += 0x20;
    // Comes after the change to small letters, so that a capital «Ё» reaches «е» as well.
    if (Letter == 0x451) Letter = 0x435;
    Key += static_cast<char>(0xC0 | (Letter >> 6));
    Key += static_cast<char>(0x80 | (Letter & 0x3F));
    ++I;
  }
  return Key;
}

std::vector<std::vector<std::string>> PupilTableOf(const TClassTable& Table) {
  std::map<std::string, std::size_t> Sets;  // by topic and file, in the order first played
  std::map<std::pair<std::size_t, std::string>, TPupilRow> Rows;
  for (std::size_t Line = 1; Line < Table.Lines.size(); ++Line) {
    const std::vector<std::string>& Run = Table.Lines[Line];
    // The size is taken before the insertion, so new sets are numbered 0, 1, 2 as they first
    // appear, and a known set keeps its number. That number leads the key of Rows, which puts the
    // rows in order of set and then of pupil.
    const std::size_t Set = Sets.emplace(Run[TopicColumn] + "\n" + Run[FileColumn], Sets.size()).first->second;
    const std::string Key = PupilKey(Run[PupilColumn]);
    TPupilRow& Row = Rows[{Set, Key}];
    Row.Name = Run[PupilColumn];
    Row.Topic = Run[TopicColumn];
    Row.File = Run[FileColumn];
    if (std::find(Row.Logins.begin(), Row.Logins.end(), Run[LoginColumn]) == Row.Logins.end())
      Row.Logins.push_back(Run[LoginColumn]);
    ++Row.Runs;
    Row.LastDate = Run[DateColumn];
    const std::optional<int> Percent = FinishedPercent(Run);
    // An unfinished run has by now counted towards the sessions, the logins and the last date, but
    // it cannot set a grade.
    if (!Percent) continue;
    ++Row.Finished;
    // Best is set from finished runs alone, so its percentage is there to be read. Strictly
    // greater keeps the first of equals.
    if (!Row.Best || *Percent > *FinishedPercent(*Row.Best)) Row.Best = &Run;
    Row.LastFinished = &Run;
  }
  std::vector<std::vector<std::string>> Lines = {
      {"Ученик", "Учётная запись", "Тема", "Файл заданий", "Сеансов", "Из них завершено", "Лучшая оценка",
       "Лучший процент", "Последняя оценка", "Последний процент", "Последний сеанс", "Заданий в сеансе"}};
  const auto Field = [](const std::vector<std::string>* Run, int Column) {
    // A pupil who finished nothing gets empty cells for the grades, the percentages and the number
    // of tasks.
    return Run ? (*Run)[static_cast<std::size_t>(Column)] : std::string();
  };
  for (const auto& Each : Rows) {
    const TPupilRow& Row = Each.second;
    Lines.push_back({Row.Name, Joined(Row.Logins), Row.Topic, Row.File, std::to_string(Row.Runs),
                     std::to_string(Row.Finished),
                     Field(Row.Best, GradeColumn), Field(Row.Best, PercentColumn),
                     Field(Row.LastFinished, GradeColumn), Field(Row.LastFinished, PercentColumn), Row.LastDate,
                     Field(Row.LastFinished, TasksColumn)});
  }
  return Lines;
}

}  // namespace drill::results
