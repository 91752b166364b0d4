// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The five built-in exercises and the two line buffers that hold the current one.
namespace drill {

constexpr int MaxLineLength = 80;
constexpr int MaxLines = 20;
constexpr int TaskKinds = 5;

// One program line. Positions count from 1; those past Length keep whatever was last stored there.
struct TProgramLine {
  std::uint8_t Length = 0;
  std::array<std::uint8_t, MaxLineLength> Chars{};

  std::uint8_t Char(int Position) const { return Chars[Position - 1]; }
  void SetChar(int Position, std::uint8_t Code) { Chars[Position - 1] = Code; }
};

// Copies the length (at most 80) and the characters 1..length; the rest of Dest stays as it was.
void CopyLine(TProgramLine& Dest, const TProgramLine& Source);
void CopyLine(TProgramLine& Dest, std::string_view Source);

// Lines 1..20; line 1 is the top row of the grid.
struct TProgramText {
  std::array<TProgramLine, MaxLines> Lines{};

  TProgramLine& operator[](int Line) { return Lines[Line - 1]; }
  const TProgramLine& operator[](int Line) const { return Lines[Line - 1]; }
};

// One exercise as it stands in the source, in UTF-8; LoadTask converts it to Windows-1251.
struct TTaskText {
  const char* Statement1;
  const char* Statement2;
  const char* Statement3;
  std::uint8_t LineCount;
  std::array<const char*, 9> Lines;
};

// Kind k is TaskCatalogue[k - 1].
extern const std::array<TTaskText, TaskKinds> TaskCatalogue;

extern TProgramText SourceLines;  // the intact program of the current task
extern TProgramText ShownLines;   // the working copy the student restores
extern std::uint8_t LineCount;    // 8 or 9
extern std::string StatementLine1;
extern std::string StatementLine2;
extern std::string StatementLine3;

// Kind is 1..5. Writes the statement, LineCount and SourceLines[1..LineCount] and nothing else: the caller has
// already emptied the lines and the statement.
void LoadTask(int Kind);

}  // namespace drill
