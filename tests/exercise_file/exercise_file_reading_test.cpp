// SPDX-License-Identifier: MIT
// Files a teacher's editor writes, read into the set they hold.
#include <gtest/gtest.h>

#include <string>

#include "catalogue.h"
#include "charset.h"
#include "exercise_file.h"
#include "exercise_files.h"
#include "exercise_file_text.h"
#include "largest_exercise_file.h"
#include "statement_width.h"

namespace {

using drill::TFileOrigin;

// The search resumes behind the inserted text, so a To that contains From, as when LF becomes
// CRLF, is not replaced again without end. From must not be empty: it would be found everywhere
// and the loop would never finish.
std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  for (std::size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
    Text.replace(At, From.size(), To);
  return Text;
}

// Goes through Windows-1251, so the text may hold only characters of that code page. Each becomes
// one 16-bit unit behind the byte order mark, and no surrogate pairs arise.
std::string Utf16(const std::string& Utf8, bool BigEndian) {
  std::string Bytes = BigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char Code : drill::Windows1251FromUtf8(Utf8)) {
    // Where char is signed, a Cyrillic letter would be widened as a negative number without the
    // cast to an unsigned byte.
    const char32_t C = drill::UnicodeOf(static_cast<std::uint8_t>(Code));
    const char High = static_cast<char>(C >> 8);
    const char Low = static_cast<char>(C & 0xFF);
    // The braces build a string of exactly two chars, so the zero high byte of an ASCII letter is
    // kept: x is 78 00 in little-endian order and 00 78 in big-endian.
    Bytes += BigEndian ? std::string{High, Low} : std::string{Low, High};
  }
  return Bytes;
}

TEST(ExerciseFile, TheExampleOfTheBuiltInExercisesHoldsExactlyTheBuiltInSet) {
  EXPECT_EQ(SetOf(ExampleFile("linear-algorithms.txt")), drill::BuiltInExercises());
}

TEST(ExerciseFile, EveryEncodingAndLineEndOfNotepadAndOtherEditorsGivesTheSameSet) {
  const std::string Utf8 = ExampleFile("branching.txt");
  const drill::TExerciseSet Expected = SetOf(Utf8);
  // SetOf returns an empty set when the reading gives none, so the count makes sure the
  // comparisons below have real exercises to compare.
  ASSERT_EQ(Expected.Exercises.size(), 4u);
  // Relies on the example having bare LF line ends; a CRLF in it would become CR CR LF here.
  const std::string Crlf = Replaced(Utf8, "\n", "\r\n");
  const struct {
    const char* Name;
    std::string Bytes;
  } Files[] = {
      {"UTF-8 with a byte order mark and CRLF", "\xEF\xBB\xBF" + Crlf},
      {"CR", Replaced(Utf8, "\n", "\r")},
      {"all three line ends", Replaced(Replaced(Utf8, "BEGIN\n", "BEGIN\r"), "END.\n", "END.\r\n")},
      {"UTF-16 little-endian (Notepad's Unicode)", Utf16(Crlf, false)},
      {"UTF-16 big-endian", Utf16(Crlf, true)},
      {"Windows-1251 (Notepad's ANSI on a Russian Windows)", drill::Windows1251FromUtf8(Crlf)},
      {"no line end after the last line", Utf8.substr(0, Utf8.size() - 1)},
  };
  for (const auto& File : Files) EXPECT_EQ(SetOf(File.Bytes), Expected) << File.Name;
}

TEST(ExerciseFile, ProgramLinesAreTakenExactlyAsWrittenAndTheRestAsATeacherMeansIt) {
  // Outside a program, letter case, spaces around a key or its value and runs of spaces inside a
  // key do not matter, and 01 counts as 1. Inside a program a line is a comment only when # is its
  // very first character, and blank lines right after the heading or at the end are dropped.
  const drill::TExerciseSet Set = SetOf(
      "  ТЕМА :   Паскаль: строки  \n"
      "заданий  в   сеансе: 01\n"
      "# a comment\n"
      "\n"
      "ЗАДАНИЕ 1: про длину строки\n"
      "   условие:   Найдите  длину строки s.  \n"
      "Условие:\n"
      "Условие: Выведите её.\n"
      "Программа:\n"
      "\n"
      "program  p;\n"
      "# a comment inside the program\n"
      "  # not a comment\n"
      "    writeln(length(s));  \n"
      "\n"
      "\n"
      "Задание\n"
      "Условие: x\n"
      "Программа:\n"
      "x;\n");
  // Only the first colon separates the key from its value, so the one inside the topic stays.
  EXPECT_EQ(drill::Utf8FromWindows1251(Set.Topic), "Паскаль: строки");
  EXPECT_EQ(Set.TasksPerRun, 1);
  ASSERT_EQ(Set.Exercises.size(), 2u);
  const drill::TExercise& First = Set.Exercises[0];
  EXPECT_EQ(drill::Utf8FromWindows1251(First.Statement1), "Найдите  длину строки s.");
  // An empty condition still takes its place, so the third one does not move up to Statement2.
  EXPECT_EQ(First.Statement2, "");
  EXPECT_EQ(drill::Utf8FromWindows1251(First.Statement3), "Выведите её.");
  EXPECT_EQ(First.Lines, (std::vector<std::string>{"program  p;", "  # not a comment",
                                                   "    writeln(length(s));  "}));
  EXPECT_EQ(Set.Exercises[1].Lines, std::vector<std::string>{"x;"});
}

TEST(ExerciseFile, WithoutATopicTheCaptionKeepsTheBuiltInOne) {
  const drill::TExerciseSet Set = SetOf("Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\nx;\n");
  EXPECT_EQ(Set.Topic, drill::BuiltInExercises().Topic);
}

TEST(ExerciseFile, TheLargestFileAndSetAreTakenAndOneByteMoreIsNot) {
  const std::string Largest = LargestExerciseFile(drill::MaxExerciseFileBytes);
  ASSERT_EQ(static_cast<long>(Largest.size()), drill::MaxExerciseFileBytes);
  const drill::TExerciseSet Set = SetOf(Largest);
  EXPECT_EQ(Set.TasksPerRun, drill::MaxTasksPerRun);
  ASSERT_EQ(Set.Exercises.size(), static_cast<std::size_t>(drill::MaxExercises));
  EXPECT_EQ(Set.Exercises.back().Lines.size(), static_cast<std::size_t>(drill::MaxProgramLines));
  EXPECT_EQ(Set.Exercises.back().Lines.back().size(), static_cast<std::size_t>(drill::MaxProgramLineLength));

  // The same set without a comment fits in UTF-16 too, as Notepad's "Unicode" saves it.
  const std::string Utf16Set = Utf16(LargestExerciseFile(0), false);
  EXPECT_LE(static_cast<long>(Utf16Set.size()), drill::MaxExerciseFileBytes);
  EXPECT_EQ(SetOf(Utf16Set), Set);

  // The added line end brings no content of its own, so the size alone refuses the file, and it is
  // the only fault reported.
  const drill::TExerciseFile TooLarge = drill::ReadExerciseFile(Largest + "\n", TFileOrigin::Named);
  ASSERT_EQ(TooLarge.Faults.size(), 1u);
  EXPECT_EQ(TooLarge.Faults[0].Fault, drill::TFault::TooLarge);
}

}  // namespace

namespace {

// Every position of a line against the eight bytes the reading takes at a time: a line end, a letter outside ASCII
// and a control character are found wherever they fall.
TEST(ExerciseFile, WhatALineHoldsIsFoundAtEveryPosition) {
  const std::string Head = "Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\n";
  // The tail ж:=1; is five characters, so the line has Column + 4 of them and at its longest stays
  // one short of the limit; no length fault can mix in.
  for (int Column = 1; Column <= drill::MaxProgramLineLength - 5; ++Column) {
    const std::string Before(static_cast<std::size_t>(Column - 1), 'a');
    const drill::TExerciseSet Cyrillic = SetOf(Head + Before + "ж:=1;\r" + Before + "b\n");
    ASSERT_EQ(Cyrillic.Exercises.size(), 1u);
    EXPECT_EQ(Cyrillic.Exercises[0].Lines,
              (std::vector<std::string>{Before + drill::Windows1251FromUtf8("ж:=1;"), Before + "b"}))
        << "column " << Column;
    const drill::TExerciseFile Control = drill::ReadExerciseFile(Head + Before + "\x7f;\n", TFileOrigin::Named);
    ASSERT_EQ(Control.Faults.size(), 1u) << "column " << Column;
    EXPECT_EQ(Control.Faults[0].Fault, drill::TFault::ControlCharacter);
    // Head is four lines, so the program's first line is the fifth of the file.
    EXPECT_EQ(Control.Faults[0].Line, 5);
    EXPECT_EQ(Control.Faults[0].Column, Column);
  }
}

// A statement is text for the pupil to read: typography and every letter stay in it, as written.
TEST(ExerciseFile, AStatementKeepsItsQuotesDashesAndNoBreakSpaces) {
  // All of these signs exist in Windows-1251, so the way there and back has to give the same text.
  // The escape takes four digits only; the 000 after it is text.
  const std::string Statement = "Выведите «да» или ‘нет’ — для чисел до 10\u00A0000:";
  const drill::TExerciseSet Set = SetOf("Заданий в сеансе: 1\nЗадание\nУсловие: " + Statement +
                                        "\nПрограмма:\nprogram p;\nwriteln('да');\n");
  ASSERT_EQ(Set.Exercises.size(), 1u);
  EXPECT_EQ(drill::Utf8FromWindows1251(Set.Exercises[0].Statement1), Statement);
}

// However a teacher heads an exercise, with a colon, a number or a title, it is one.
TEST(ExerciseFile, EveryFormOfTheExerciseHeaderIsTaken) {
  // Four tasks a run from five exercises is allowed, and the numbers in the headers, here 2, 1 and
  // 3, need not be in order.
  std::string File = "Заданий в сеансе: 4\n";
  for (const char* Header : {"Задание", "Задание:", "Задание: 2", "ЗАДАНИЕ 1: про сумму", "  задание  3"})
    File += std::string(Header) + "\nУсловие: x\nПрограмма:\nx:=1;\n";
  EXPECT_EQ(SetOf(File).Exercises.size(), 5u);
}

// The widest statement line the check allows is taken; one letter more is refused.
TEST(ExerciseFile, AStatementExactlyAsWideAsAllowedIsTaken) {
  std::string Widest;
  // Tries mixes of the letters x and i until one measures exactly the limit; a non-empty Widest
  // ends both loops.
  for (int Wide = 0; Wide <= 70 && Widest.empty(); ++Wide)
    for (int Narrow = 0; Narrow <= 150 && Widest.empty(); ++Narrow) {
      const std::string Line =
          std::string(static_cast<std::size_t>(Wide), 'x') + std::string(static_cast<std::size_t>(Narrow), 'i');
      if (drill::StatementWidth(Line) == drill::StatementWidthLimit) Widest = Line;
    }
  ASSERT_FALSE(Widest.empty());
  const std::string Rest = "\nПрограмма:\nx:=1;\n";
  EXPECT_EQ(SetOf("Заданий в сеансе: 1\nЗадание\nУсловие: " + Widest + Rest).Exercises.size(), 1u);
  const drill::TExerciseFile Wider =
      drill::ReadExerciseFile("Заданий в сеансе: 1\nЗадание\nУсловие: " + Widest + "i" + Rest, TFileOrigin::Named);
  ASSERT_EQ(Wider.Faults.size(), 1u);
  EXPECT_EQ(Wider.Faults[0].Fault, drill::TFault::StatementTooWide);
}

}  // namespace
