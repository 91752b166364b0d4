// SPDX-License-Identifier: MIT
#include "exercise_preview.h"

#include "charset.h"
#include "exercise_file_text.h"
#include "grid_view.h"
#include "practice_run.h"

namespace drill::exercise_text {
namespace {

// Draws an exercise set, or the result of checking a file, as UTF-8 text in fixed-width cells.
// CheckReport chooses between the fault lines and the summary, and with Show adds ExercisePreview,
// which sends each exercise's lines through Program. Program text stays in Windows-1251, one byte
// a cell, while it is measured and marked; InView converts it last.
constexpr char Edge = '|';
constexpr char BlankMayFall = '^';

std::string Say(TLanguage Language, const std::string& Russian, const std::string& English) {
  return Language == TLanguage::Russian ? Russian : English;
}

// A row of the grid's view, its edges drawn, the text padded to the cells in view.
std::string InView(const std::string& Label, std::string Cells, int Columns) {
  // Padding counts bytes, which match cells only before the conversion, since a Cyrillic letter
  // takes two bytes in UTF-8. A line longer than Columns is not cut, so its right edge moves out.
  if (Cells.size() < static_cast<std::size_t>(Columns)) Cells.resize(static_cast<std::size_t>(Columns), ' ');
  return Label + Edge + Utf8FromWindows1251(Cells) + Edge + "\n";
}

std::string LineNumber(int Line) {
  // 7 becomes " 7 " and 12 becomes "12 ", both as wide as the three spaces that label a row of
  // marks, so the marks stand under their characters.
  const std::string Number = std::to_string(Line);
  return std::string(Number.size() < 2 ? 1 : 0, ' ') + Number + " ";
}

std::string Program(const std::vector<std::string>& Lines, int Columns) {
  std::string Text;
  for (int Line = 1; Line <= static_cast<int>(Lines.size()); ++Line) {
    const std::string& Source = Lines[static_cast<std::size_t>(Line - 1)];
    Text += InView(LineNumber(Line), Source, Columns);
    const std::string Marks = BlankMarks(Source, Line);
    if (!Marks.empty()) Text += InView("   ", Marks, Columns);
  }
  return Text;
}

}  // namespace

std::string BlankMarks(const std::string& Line, int LineNumber) {
  TProgramLine Cells;
  CopyLine(Cells, Line);
  const int Range = BlankRange(Cells, LineNumber);
  // A Range of 0 gives an empty string, for which Program draws no row of marks. Positions count
  // from 1, so position 1 is Marks[0].
  std::string Marks(static_cast<std::size_t>(Range), ' ');
  for (int Position = 1; Position <= Range; ++Position)
    if (IsHideable(Cells.Char(Position))) Marks[static_cast<std::size_t>(Position - 1)] = BlankMayFall;
  return Marks;
}

std::string ExercisePreview(TLanguage Language, const TExerciseSet& Set) {
  std::string Text;
  const layout::TGridView View = layout::GridViewOf(Set);
  const std::string Columns = std::to_string(View.Columns);
  const std::string Rows = std::to_string(View.Rows);
  const std::string StatementWord = Say(Language, "Условие:", "Statement:");
  for (std::size_t I = 0; I < Set.Exercises.size(); ++I) {
    const TExercise& Exercise = Set.Exercises[I];
    Text += "\n" + Say(Language, "Задание ", "Exercise ") + std::to_string(I + 1) + "\n";
    const std::string Statement[] = {Exercise.Statement1, Exercise.Statement2, Exercise.Statement3};
    // Drops empty lines only from the end, and never the first: with texts in 1 and 3 alone, all
    // three lines are printed, the middle one as the bare word.
    int Last = 2;
    while (Last > 0 && Statement[Last].empty()) --Last;
    for (int Line = 0; Line <= Last; ++Line)
      Text += StatementWord + (Statement[Line].empty() ? "" : " " + Utf8FromWindows1251(Statement[Line])) + "\n";
    Text += Say(Language,
                "Программа (" + Columns + " клеток и " + Rows +
                    " строк видно в таблице; ^ — где может выпасть пропуск):\n",
                "Program (the grid shows " + Columns + " cells by " + Rows + " lines; ^ where the blank may fall):\n");
    Text += Program(Exercise.Lines, View.Columns);
  }
  return Text;
}

std::string PreviewHeading(TLanguage Language) {
  return Language == TLanguage::Russian ? "Задания так, как их покажет тренажёр."
                                        : "The exercises as the drill will show them.";
}

std::string CheckReport(TLanguage Language, std::string_view FileName, const TExerciseFile& File, bool Show) {
  // Without a set there is nothing to dereference below, so the faults must be answered first.
  if (!File.Set) return FaultReport(Language, FileName, File.Faults);
  return CheckedSummary(Language, FileName, *File.Set) + (Show ? ExercisePreview(Language, *File.Set) : "");
}

}  // namespace drill::exercise_text
