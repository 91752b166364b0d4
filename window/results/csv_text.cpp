// SPDX-License-Identifier: MIT
#include "csv_text.h"

namespace drill::results {
namespace {

// Writes and reads text with semicolons between fields. CsvLine defuses a field before quoting it,
// so that the apostrophe ends up inside the quotes as part of the text. ParseCsv goes through the
// bytes once, keeping whether it is inside quotes and whether a line has begun. It undoes the
// quotes but not the apostrophe: "=1" is written as "'=1" and is read back that way.
constexpr char Separator = ';';
constexpr char Quote = '"';

bool IsWholeNumber(std::string_view Field) {
  // The sign is skipped only when something follows it, so a lone "-" fails the digit test below.
  std::size_t At = Field.size() > 1 && Field[0] == '-' ? 1 : 0;
  if (At == Field.size()) return false;
  for (; At < Field.size(); ++At)
    if (Field[At] < '0' || Field[At] > '9') return false;
  return true;
}

}  // namespace

std::string Defused(std::string_view Field) {
  const bool Starts = !Field.empty() && std::string_view("=+-@\t\r").find(Field[0]) != std::string_view::npos;
  // "-50" passes unchanged, but "-5.5" and "+5" get the apostrophe: a whole number here is digits
  // with at most a minus.
  if (!Starts || IsWholeNumber(Field)) return std::string(Field);
  return "'" + std::string(Field);
}

std::string CsvField(std::string_view Field) {
  const bool Quoted = Field.find_first_of(",;\t\"\r\n") != std::string_view::npos ||
                      (!Field.empty() && (Field.front() == ' ' || Field.back() == ' '));
  if (!Quoted) return std::string(Field);
  std::string Text(1, Quote);
  for (const char C : Field) {
    // A quote inside is doubled: a"b becomes "a""b".
    if (C == Quote) Text += Quote;
    Text += C;
  }
  return Text + Quote;
}

std::string CsvLine(const std::vector<std::string>& Fields) {
  std::string Line;
  for (std::size_t I = 0; I < Fields.size(); ++I) {
    if (I > 0) Line += Separator;
    Line += CsvField(Defused(Fields[I]));
  }
  return Line + "\r\n";
}

std::string CsvFile(const std::vector<std::vector<std::string>>& Lines) {
  std::string Text(Utf8Bom);
  for (const std::vector<std::string>& Line : Lines) Text += CsvLine(Line);
  return Text;
}

std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view Text) {
  if (Text.substr(0, Utf8Bom.size()) == Utf8Bom) Text.remove_prefix(Utf8Bom.size());
  std::vector<std::vector<std::string>> Lines;
  std::vector<std::string> Line;
  std::string Field;
  bool InQuotes = false;
  bool LineStarted = false;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const char C = Text[I];
    if (InQuotes) {
      // The doubled quote has to be tried first, or its first half would close the field.
      if (C == Quote && I + 1 < Text.size() && Text[I + 1] == Quote) {
        Field += Quote;
        ++I;
      } else if (C == Quote) {
        InQuotes = false;
      } else {
        Field += C;
      }
      continue;
    }
    // Tells a last line without a line end, which is kept, from the nothing that follows a final
    // line end.
    LineStarted = true;
    if (C == Quote) {
      InQuotes = true;
    } else if (C == Separator) {
      Line.push_back(std::move(Field));
      Field.clear();
    } else if (C == '\n' || C == '\r') {
      if (C == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
      Line.push_back(std::move(Field));
      Field.clear();
      Lines.push_back(std::move(Line));
      Line.clear();
      LineStarted = false;
    } else {
      Field += C;
    }
  }
  if (InQuotes) return std::nullopt;
  if (LineStarted) {
    Line.push_back(std::move(Field));
    Lines.push_back(std::move(Line));
  }
  return Lines;
}

}  // namespace drill::results
