// SPDX-License-Identifier: MIT
// The class's results on the teacher's page: the records of a results folder, handed over by the page, read and
// tabled by the desktop's own code, so that the page shows what --results writes, skipped records and their reasons
// included.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "class_table.h"
#include "json_text.h"
#include "pupil_table.h"
#include "results_by_task.h"
#include "results_text.h"

namespace {

std::string Answer;

// Reads the files the page packed one after another: the name's size (4 bytes, little-endian), the name in UTF-8,
// 1 where the file could be read and 0 where not, the bytes' size, the bytes. Stops at the first that does not fit.
std::vector<drill::results::TRecordFile> Unpacked(const unsigned char* Packed, std::size_t Size) {
  std::vector<drill::results::TRecordFile> Files;
  std::size_t At = 0;
  const auto Count = [&](std::size_t& Value) {
    if (Size - At < 4) return false;
    Value = std::uint32_t{Packed[At]} | std::uint32_t{Packed[At + 1]} << 8 | std::uint32_t{Packed[At + 2]} << 16 |
            std::uint32_t{Packed[At + 3]} << 24;
    At += 4;
    return true;
  };
  const auto Text = [&](std::size_t Length, std::string& Value) {
    if (Size - At < Length) return false;
    Value.assign(reinterpret_cast<const char*>(Packed + At), Length);
    At += Length;
    return true;
  };
  while (At < Size) {
    drill::results::TRecordFile File;
    std::size_t Length = 0;
    if (!Count(Length) || !Text(Length, File.Name) || Size - At < 1) break;
    File.Readable = Packed[At++] == 1;
    if (!Count(Length) || !Text(Length, File.Bytes)) break;
    Files.push_back(std::move(File));
  }
  return Files;
}

std::string Rows(const std::vector<std::vector<std::string>>& Lines) {
  std::vector<std::string> Items;
  for (const std::vector<std::string>& Line : Lines) {
    std::vector<std::string> Fields;
    for (const std::string& Field : Line) Fields.push_back(json::Quoted(Field.c_str()));
    Items.push_back(json::Array(Fields));
  }
  return json::Array(Items);
}

}  // namespace

extern "C" {

// The tables of the files packed in Packed: {"runs": the class table's rows, the header first, "pupils": the table
// by pupil's, "tasks": a row a task with how many solved it, "summary": the lines --results says of the table, how
// many runs of how many pupils and each file skipped with why}.
EMSCRIPTEN_KEEPALIVE const char* drill_teacher_results(const unsigned char* Packed, int Size, int English) {
  const drill::TLanguage Language = English ? drill::TLanguage::English : drill::TLanguage::Russian;
  const drill::results::TClassTable Table =
      drill::results::ClassTableOf(Unpacked(Packed, static_cast<std::size_t>(Size)), Language);
  std::vector<std::string> Summary;
  const std::string Said = drill::results::ClassTableSummary(Table, "", Language);
  for (std::size_t From = 0, End; (End = Said.find('\n', From)) != std::string::npos; From = End + 1)
    Summary.push_back(json::Quoted(Said.substr(From, End - From).c_str()));
  Answer = json::Object({json::Field("runs", Rows(Table.Lines)),
                         json::Field("pupils", Rows(drill::results::PupilTableOf(Table))),
                         json::Field("tasks", Rows(drill::results::TaskTallyOf(Table))),
                         json::Field("summary", json::Array(Summary))});
  return Answer.c_str();
}

}
