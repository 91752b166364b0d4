// SPDX-License-Identifier: MIT
// The teacher's preview of a set: the layout the pupil's page would be given for it, and each exercise's statement,
// program lines and the cells its blanks may fall on, as the drill reads the text. The answer is JSON in UTF-8,
// valid until the next call.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "charset.h"
#include "exercise_file.h"
#include "exercise_preview.h"
#include "json_text.h"
#include "layout_json.h"

namespace {

std::string Preview;

std::string QuotedUtf8(const std::string& Windows1251) {
  return json::Quoted(drill::Utf8FromWindows1251(Windows1251).c_str());
}

// {"statement": its three lines, "lines": the program's lines, "blanks": for each line the columns (from 0) its
// blank may fall on}.
std::string ExerciseJson(const drill::TExercise& Exercise) {
  std::vector<std::string> Lines;
  std::vector<std::string> Blanks;
  for (std::size_t I = 0; I < Exercise.Lines.size(); ++I) {
    Lines.push_back(QuotedUtf8(Exercise.Lines[I]));
    const std::string Marks = drill::exercise_text::BlankMarks(Exercise.Lines[I], static_cast<int>(I) + 1);
    std::vector<std::string> Columns;
    for (std::size_t Col = 0; Col < Marks.size(); ++Col)
      if (Marks[Col] != ' ') Columns.push_back(std::to_string(Col));
    Blanks.push_back(json::Array(Columns));
  }
  return json::Object({json::Field("statement", json::Array({QuotedUtf8(Exercise.Statement1),
                                                              QuotedUtf8(Exercise.Statement2),
                                                              QuotedUtf8(Exercise.Statement3)})),
                       json::Field("lines", json::Array(Lines)), json::Field("blanks", json::Array(Blanks))});
}

}  // namespace

// The text being written, in UTF-8: {"layout": the pupil's page's layout for its set, "exercises": [...]}, or
// {"layout": null} where the drill would not play it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* drill_teacher_preview(const char* Bytes, int Size) {
  drill::TExerciseFile File;
  if (Size <= drill::MaxExerciseFileBytes)
    File = drill::ReadExerciseFile(std::string_view(Bytes, static_cast<std::size_t>(Size)),
                                   drill::TFileOrigin::Named);
  if (!File.Set || !File.Faults.empty()) {
    Preview = json::Object({json::Field("layout", "null")});
    return Preview.c_str();
  }
  std::vector<std::string> Exercises;
  for (const drill::TExercise& Exercise : File.Set->Exercises) Exercises.push_back(ExerciseJson(Exercise));
  // The layout is made from the set in use, as the pupil's page makes it.
  drill::UseExercises(std::move(*File.Set));
  Preview = json::Object({json::Field("layout", LayoutJson()), json::Field("exercises", json::Array(Exercises))});
  return Preview.c_str();
}
