// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text files a spreadsheet opens by a double click in Russian Excel and LibreOffice: UTF-8 with a byte order
// mark, fields between semicolons, lines ending in CR LF.
namespace drill::results {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// A field that would start a formula (=, +, -, @, a tab or a carriage return at its start) gets an apostrophe in
// front, which leaves it a text; a whole number such as "-50" stays a number.
std::string Defused(std::string_view Field);
// Quoted by the CSV rules where it holds a comma, a semicolon, a tab, a quote, a line end, or spaces at its ends:
// a spreadsheet that splits at any of the first three (LibreOffice's import dialog does) keeps it in one cell.
std::string CsvField(std::string_view Field);
// The fields, defused and quoted, and CR LF.
std::string CsvLine(const std::vector<std::string>& Fields);
// The byte order mark and every line.
std::string CsvFile(const std::vector<std::vector<std::string>>& Lines);

// The lines of a CSV text, quotes undone; nothing when a quote is left open. An empty last line is dropped.
std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view Text);

}  // namespace drill::results
