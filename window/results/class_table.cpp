// SPDX-License-Identifier: MIT
#include "class_table.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "csv_text.h"
#include "own_tables.h"
#include "pupil_table.h"
#include "run_record.h"

namespace drill::results {
namespace {

// Builds the class table and renders it. ClassTableOf sends the files with a record's name through
// RecordLine, which returns the one data line or a reason, and the reasons become the list of
// skipped files. The runs left are sorted by start before any line is made, because the best grade
// is a running value and From and To are read off the ends of the table. Fields are then indexed
// by column without checks, which holds because RecordLine compared the header and the width.
// CsvFile or TableColumns turns the finished lines into text.
std::string Say(TLanguage Language, const std::string& Russian, const std::string& English) {
  return Language == TLanguage::Russian ? Russian : English;
}

constexpr const char* BestGradeColumn = "Лучшая оценка по этим заданиям";

// Name serves to order runs whose start is the same.
struct TRun {
  std::string Name;
  std::vector<std::string> Fields;
};

// The run's one line of data, or why the file is not a record.
std::vector<std::string> RecordLine(const TRecordFile& File, TLanguage Language, std::string& Why) {
  if (!File.Readable) {
    Why = Say(Language, "файл не удаётся прочитать", "the file cannot be read");
    return {};
  }
  // A file shorter than the mark compares as unequal, so an empty file stops here. ParseCsv would
  // take a text without the mark, so this is the place that insists on it.
  if (File.Bytes.compare(0, Utf8Bom.size(), Utf8Bom) != 0) {
    Why = Say(Language, "это не запись тренажёра: нет метки UTF-8 в начале", "not a record: no UTF-8 mark at its start");
    return {};
  }
  const auto Lines = ParseCsv(File.Bytes);
  if (!Lines) {
    Why = Say(Language, "запись оборвана посреди поля в кавычках", "the record ends inside a quoted field");
    return {};
  }
  const std::vector<std::string> Fixed = RecordHeader(0);
  // The size is tested before std::equal, which would otherwise read past the end of a short
  // header.
  if (Lines->empty() || Lines->front().size() < Fixed.size() ||
      !std::equal(Fixed.begin(), Fixed.end(), Lines->front().begin())) {
    Why = Say(Language, "это не запись тренажёра: не тот заголовок", "not a record: not the drill's header");
    return {};
  }
  const std::vector<std::string>& Header = Lines->front();
  // The division rounds down, so leftover columns are not noticed here; the comparison of the
  // whole header below refuses them.
  const std::size_t Tasks = (Header.size() - Fixed.size()) / ColumnsPerTask;
  if (Header != RecordHeader(static_cast<int>(Tasks))) {
    Why = Say(Language, "это не запись тренажёра: не тот заголовок", "not a record: not the drill's header");
    return {};
  }
  // The header counts as a line: 2 means one run, and a file with nothing but its header is
  // reported as having 0 lines of data.
  if (Lines->size() != 2) {
    Why = Say(Language, "строк данных в записи " + std::to_string(Lines->size() - 1) + ", а не одна",
              "the record has " + std::to_string(Lines->size() - 1) + " lines of data instead of one");
    return {};
  }
  if (Lines->back().size() != Header.size()) {
    Why = Say(Language,
              "полей в строке данных " + std::to_string(Lines->back().size()) + ", а в заголовке " +
                  std::to_string(Header.size()),
              "its line of data has " + std::to_string(Lines->back().size()) + " fields instead of " +
                  std::to_string(Header.size()));
    return {};
  }
  return Lines->back();
}

// Counts the bytes that do not continue a character (10xxxxxx), so "Да", four bytes long, has
// length 2.
std::size_t Utf8Length(const std::string& Text) {
  return static_cast<std::size_t>(
      std::count_if(Text.begin(), Text.end(), [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; }));
}

}  // namespace

std::optional<int> FinishedPercent(const std::vector<std::string>& Run) {
  const std::string& Percent = Run[PercentColumn];
  // Three digits at most keep std::stoi from overflowing, and the digit test keeps it from
  // throwing. "85" gives 85, while "85%", "-5" and an empty field give nothing.
  if (Run[StateColumn] != Finished || Percent.empty() || Percent.size() > 3 ||
      !std::all_of(Percent.begin(), Percent.end(), [](char C) { return C >= '0' && C <= '9'; }))
    return std::nullopt;
  return std::stoi(Percent);
}

bool IsRecordName(const std::string& Name) {
  const std::string Csv = ".csv";
  // The tables written into the same folder are left out, or the next run would read its own
  // output as records. The size test refuses a bare ".csv" and keeps the subtraction from
  // wrapping. Case counts: "a.CSV" is not taken.
  return !IsTableOf(ClassTableStem, Name) && !IsTableOf(PupilTableStem, Name) && Name.size() > Csv.size() &&
         Name.compare(Name.size() - Csv.size(), Csv.size(), Csv) == 0;
}

TClassTable ClassTableOf(const std::vector<TRecordFile>& Files, TLanguage Language) {
  TClassTable Table;
  std::vector<TRun> Runs;
  std::size_t MostTasks = 0;
  for (const TRecordFile& File : Files) {
    if (!IsRecordName(File.Name)) continue;
    std::string Why;
    std::vector<std::string> Fields = RecordLine(File, Language, Why);
    // Empty can only mean a refusal: an accepted line is as wide as its header, and ParseCsv gives
    // a line at least one field.
    if (Fields.empty()) {
      Table.Skipped.push_back({File.Name, Why});
      continue;
    }
    MostTasks = std::max(MostTasks, (Fields.size() - FixedColumns) / ColumnsPerTask);
    Runs.push_back({File.Name, std::move(Fields)});
  }
  // Sorted by name, so that the report does not depend on the order in which the folder was read.
  std::sort(Table.Skipped.begin(), Table.Skipped.end(),
            [](const TSkipped& A, const TSkipped& B) { return A.Name < B.Name; });
  const auto Started = [](const TRun& Run) {
    // Text order is time order here because the date is written year first and with leading zeros.
    // The file name settles equal starts, which keeps the table the same from one reading to the
    // next.
    return std::make_pair(Run.Fields[DateColumn] + " " + Run.Fields[StartColumn], Run.Name);
  };
  std::sort(Runs.begin(), Runs.end(), [&](const TRun& A, const TRun& B) { return Started(A) < Started(B); });

  std::vector<std::string> Header = RecordHeader(static_cast<int>(MostTasks));
  Header.push_back(BestGradeColumn);
  Table.Lines.push_back(std::move(Header));
  // By pupil and set: the highest percentage so far and its grade, which ranks the grades of any scale alike.
  std::map<std::pair<std::string, std::string>, std::pair<int, std::string>> Best;
  std::set<std::string> Pupils;
  for (TRun& Run : Runs) {
    std::vector<std::string> Line = std::move(Run.Fields);
    const std::string Pupil = PupilKey(Line[PupilColumn]);
    // Starting from -1 lets a finished run with 0 percent count as a best one. The names bound
    // here refer to the map's entry, so assigning to them updates it for the pupil's later runs.
    auto& [BestPercent, BestGrade] =
        Best.try_emplace({Pupil, Line[FingerprintColumn] + "\n" + Line[FileColumn]}, -1, "").first->second;
    // Strictly greater, so the earlier of two equal runs keeps its grade. Finished runs of 70, 60
    // and 90 percent show the grades of the 70, the 70 and the 90; an unfinished run shows the
    // best before it, or an empty field.
    if (const std::optional<int> Percent = FinishedPercent(Line); Percent && *Percent > BestPercent) {
      BestPercent = *Percent;
      BestGrade = Line[GradeColumn];
    }
    Pupils.insert(Pupil);
    // Runs with fewer tasks are padded with empty fields, so that the best grade lands under its
    // own heading in the last column.
    Line.resize(FixedColumns + MostTasks * ColumnsPerTask);
    Line.push_back(BestGrade);
    Table.Lines.push_back(std::move(Line));
  }
  Table.Runs = static_cast<int>(Runs.size());
  Table.Pupils = static_cast<int>(Pupils.size());
  if (Table.Runs > 0) {
    Table.From = Table.Lines[1][DateColumn] + " " + Table.Lines[1][StartColumn];
    Table.To = Table.Lines.back()[DateColumn] + " " + Table.Lines.back()[StartColumn];
  }
  return Table;
}

std::string ClassTableText(const TClassTable& Table) { return CsvFile(Table.Lines); }

std::string TableColumns(const std::vector<std::vector<std::string>>& Lines) {
  std::vector<std::size_t> Widths;
  for (const std::vector<std::string>& Line : Lines) {
    // Lines may differ in length; the widths grow to the longest one before they are indexed.
    Widths.resize(std::max(Widths.size(), Line.size()));
    for (std::size_t I = 0; I < Line.size(); ++I) Widths[I] = std::max(Widths[I], Utf8Length(Line[I]));
  }
  std::string Text;
  for (const std::vector<std::string>& Line : Lines) {
    std::string Row;
    for (std::size_t I = 0; I < Line.size(); ++I) {
      if (I > 0) Row += "  ";
      Row += Line[I];
      Row.append(Widths[I] - Utf8Length(Line[I]), ' ');
    }
    // For a blank row the search gives npos, and adding 1 wraps it to 0, which leaves an empty
    // line.
    Text += Row.substr(0, Row.find_last_not_of(' ') + 1) + "\n";
  }
  return Text;
}

}  // namespace drill::results
