// SPDX-License-Identifier: MIT
// The teacher's page's module: a file opened as the text to edit, and the text checked as the teacher types, with
// the reader, the checks and the messages of every front end. Each answer is JSON in UTF-8, valid until the next
// call.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include "charset.h"
#include "exercise_file.h"
#include "exercise_file_text.h"
#include "json_text.h"
#include "text_file.h"

namespace {

std::string Answer;

drill::TLanguage LanguageOf(int English) { return English ? drill::TLanguage::English : drill::TLanguage::Russian; }

// Each fault as {"line": its line of the file, 0 for the file as a whole or for the count of those not shown,
// "text": what the drill says of it}.
std::string FaultsJson(drill::TLanguage Language, const std::vector<drill::TFileFault>& Faults) {
  std::vector<std::string> Items;
  const std::vector<std::string> Lines = drill::exercise_text::FaultLines(Language, {}, Faults);
  for (std::size_t I = 0; I < Lines.size(); ++I) {
    const int Line = I < Faults.size() && I < drill::exercise_text::MaxFaultsShown ? Faults[I].Line : 0;
    Items.push_back(json::Object({json::Field("line", Line), json::Field("text", json::Quoted(Lines[I].c_str()))}));
  }
  return json::Array(Items);
}

// The whole file in UTF-8, each line ended by "\n" as an editor saves it.
std::string TextOf(const drill::TTextLines& Lines) {
  std::string Text;
  std::u32string Line;
  for (std::size_t I = 0; I < Lines.Count(); ++I) {
    Lines.Decode(I, Line);
    for (const char32_t C : Line) Text += drill::Utf8Of(C);
    Text += '\n';
  }
  return Text;
}

}  // namespace

extern "C" {

// A file of Size bytes the teacher opens, in any encoding the drill reads: {"text": ...}, or {"faults": [...]}
// where it cannot be read as text at all (too large, not text, a wrong encoding); an empty file is an empty text.
// Bytes holds the whole file where Size is within the largest read, and is not read otherwise.
EMSCRIPTEN_KEEPALIVE const char* drill_teacher_open(const char* Bytes, int Size, int English) {
  const std::string_view File(Bytes, static_cast<std::size_t>(Size));
  std::vector<drill::TFileFault> Faults;
  if (Size > drill::MaxExerciseFileBytes) {
    Faults.push_back({drill::TFault::TooLarge, 0, 0, Size});
  } else {
    const drill::TTextLines Lines = drill::DecodeTextLines(File);
    if (Lines.Fault == drill::TTextFault::None || Lines.Fault == drill::TTextFault::Empty) {
      Answer = json::Object({json::Field("text", json::Quoted(TextOf(Lines).c_str()))});
      return Answer.c_str();
    }
    Faults = drill::ReadExerciseFile(File, drill::TFileOrigin::Named).Faults;
  }
  Answer = json::Object({json::Field("faults", FaultsJson(LanguageOf(English), Faults))});
  return Answer.c_str();
}

// The text being written, in UTF-8, read as the drill reads a file named to it: {"faults": [...], "count": how many
// faults there are, shown or not, "summary": the answer of a check that found nothing wrong, with the file's name,
// or "", "topic": the set's topic where it has no fault, or ""}.
EMSCRIPTEN_KEEPALIVE const char* drill_teacher_check(const char* Bytes, int Size, const char* FileName,
                                                     int English) {
  const drill::TLanguage Language = LanguageOf(English);
  drill::TExerciseFile File;
  if (Size > drill::MaxExerciseFileBytes)
    File.Faults.push_back({drill::TFault::TooLarge, 0, 0, Size});
  else
    File = drill::ReadExerciseFile(std::string_view(Bytes, static_cast<std::size_t>(Size)),
                                   drill::TFileOrigin::Named);
  const std::string Summary = File.Set ? drill::exercise_text::CheckedSummary(Language, FileName, *File.Set) : "";
  const std::string Topic = File.Set ? drill::Utf8FromWindows1251(File.Set->Topic) : "";
  Answer = json::Object({json::Field("faults", FaultsJson(Language, File.Faults)),
                         json::Field("count", static_cast<int>(File.Faults.size())),
                         json::Field("summary", json::Quoted(Summary.c_str())),
                         json::Field("topic", json::Quoted(Topic.c_str()))});
  return Answer.c_str();
}

}
