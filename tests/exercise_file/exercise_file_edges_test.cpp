// SPDX-License-Identifier: MIT
// A teacher's file at the edges of its rules: keywords in any case or misspelt, a program that fills the grid's rows
// with its blank lines, files that are no set of exercises at all, limits met exactly and missed by a hair.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charset.h"
#include "exercise_file.h"
#include "exercise_file_text.h"
#include "results_folder_line.h"
#include "statement_width.h"

namespace {

using drill::TFault;
using drill::TFileOrigin;
using drill::TKeyword;
using drill::TLanguage;

const std::string One = "Заданий в сеансе: 1\n";
const std::string Program = "Программа:\nprogram p;\nBEGIN\nEND.\n";
const std::string Exercise = "Задание\nУсловие: Найдите x.\n" + Program;

drill::TExerciseFile Read(const std::string& File) { return drill::ReadExerciseFile(File, TFileOrigin::Named); }

std::vector<TFault> FaultsOf(const std::string& File) {
  std::vector<TFault> Faults;
  for (const drill::TFileFault& F : Read(File).Faults) Faults.push_back(F.Fault);
  return Faults;
}

std::string Said(const std::string& File) {
  return drill::exercise_text::FaultReport(TLanguage::Russian, "f.txt", Read(File).Faults);
}

std::string Repeated(const std::string& Text, int Times) {
  std::string Result;
  for (int I = 0; I < Times; ++I) Result += Text;
  return Result;
}

TEST(KeywordCase, CapitalsWithTheLastLetterOfTheAlphabetAreTheKeyword) {
  for (const std::string Line : {"СПРАШИВАТЬ ИМЯ: ДА", "Спрашивать Имя: да", "спрашивать имя: Да"}) {
    const drill::TExerciseFile File = Read(Line + "\n" + One + Exercise);
    ASSERT_TRUE(File.Set) << Line << "\n" << Said(Line + "\n" + One + Exercise);
    EXPECT_TRUE(File.Set->AskPupilName) << Line;
  }
}

struct TMisspelt {
  const char* Line;
  TKeyword Meant;
};

class MisspeltKeyword : public ::testing::TestWithParam<TMisspelt> {};

TEST_P(MisspeltKeyword, IsGivenTheKeywordItResembles) {
  const std::vector<drill::TFileFault> Faults = Read(std::string(GetParam().Line) + "\n" + One + Exercise).Faults;
  ASSERT_EQ(Faults.size(), 1u) << GetParam().Line;
  EXPECT_EQ(Faults[0].Fault, TFault::UnknownLine);
  EXPECT_EQ(Faults[0].Keyword, GetParam().Meant) << GetParam().Line;
}

// Two letters swapped are two edits: half the letters of a four-letter word, the most a suggestion allows.
INSTANTIATE_TEST_SUITE_P(HalfTheLettersWrong, MisspeltKeyword,
                         ::testing::Values(TMisspelt{"Тмеа: циклы", TKeyword::Topic},
                                           TMisspelt{"Итгои: итоги", TKeyword::ResultsFolder},
                                           TMisspelt{"Спрашивать мия: да", TKeyword::AskPupilName}));

TEST(MisspeltKeyword, NoneIsSuggestedForALineLikeNoKeyword) {
  const std::vector<drill::TFileFault> Faults = Read("Привет: всем\n" + One + Exercise).Faults;
  ASSERT_EQ(Faults.size(), 1u);
  EXPECT_EQ(Faults[0].Keyword, std::nullopt);
}

struct TRows {
  const char* Case;
  int LinesBefore;  // program lines above the blank ones
  int Blank;
  int LinesAfter;
  bool Fits;
};

class ProgramRows : public ::testing::TestWithParam<TRows> {};

TEST_P(ProgramRows, CountTheBlankLinesInsideTheProgram) {
  const TRows& Rows = GetParam();
  const std::string File = One + "Задание\nУсловие: x\nПрограмма:\n" + Repeated("x:=1;\n", Rows.LinesBefore) +
                           Repeated("\n", Rows.Blank) + Repeated("y:=2;\n", Rows.LinesAfter);
  const drill::TExerciseFile Got = Read(File);
  if (Rows.Fits) {
    ASSERT_TRUE(Got.Set) << Rows.Case << "\n" << Said(File);
    const int Shown = Rows.LinesBefore + (Rows.LinesAfter > 0 ? Rows.Blank + Rows.LinesAfter : 0);
    EXPECT_EQ(Got.Set->Exercises[0].Lines.size(), static_cast<std::size_t>(Shown));
  } else {
    EXPECT_EQ(FaultsOf(File), std::vector<TFault>{TFault::TooManyProgramLines}) << Rows.Case;
  }
}

constexpr int InView = drill::MaxProgramLines;

INSTANTIATE_TEST_SUITE_P(
    TheGridsView, ProgramRows,
    ::testing::Values(TRows{"blank lines fill the last rows", 1, 2, InView - 3, true},
                      TRows{"blank lines take one row too many", 1, 2, InView - 2, false},
                      TRows{"one blank line takes the row past the grid", InView - 1, 1, 1, false},
                      TRows{"blank lines after the program are not its own", InView, 3, 0, true}));

TEST(NotAnExerciseFile, AnRtfDocumentIsNoTextFile) {
  const std::string Rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Times New Roman;}}\n"
                          "\\f0\\fs24 \\'c7\\'e0\\'e4\\'e0\\'ed\\'e8\\'e5\\par\n"
                          "\\'d3\\'f1\\'eb\\'ee\\'e2\\'e8\\'e5: x\\par\n}\n";
  EXPECT_EQ(FaultsOf(Rtf), std::vector<TFault>{TFault::NotText});
}

TEST(NotAnExerciseFile, ThreeLinesOfGarbageAreSaidOnceAsAWhole) {
  const drill::TExerciseFile File = Read("My exercises\nfor the loops\nby the teacher\n");
  ASSERT_EQ(File.Faults.size(), 1u);
  EXPECT_EQ(File.Faults[0].Fault, TFault::MostlyUnreadable);
  EXPECT_EQ(File.Faults[0].Value, 3);
}

// The UTF-8 of a Russian letter read as Windows-1251: "Р°" for а, "С‚" for т.
std::string Misread(const std::string& Letter) {
  std::string Bytes;
  for (const char Byte : Letter) Bytes += drill::Utf8Of(drill::UnicodeOf(static_cast<std::uint8_t>(Byte)));
  return Bytes;
}

struct TMojibake {
  const char* Case;
  const char* Letter;
  int Misread;
  int Plain;  // Russian letters read right, in the statement
  bool Flagged;
};

class PartlyMisread : public ::testing::TestWithParam<TMojibake> {};

// The file's keywords hold 37 Russian letters: 14 in "Заданий в сеансе", 7 in "Задание" and in "Условие", 9 in
// "Программа". A misread letter is two characters of which one, Р or С, is a Russian letter; a file is taken as
// misread once such pairs are a quarter of its Russian letters, three of them at least.
TEST_P(PartlyMisread, IsFlaggedFromAQuarterOfItsLetters) {
  const TMojibake& Case = GetParam();
  const std::string File = One + "Задание\nУсловие: " + Repeated(Misread(Case.Letter), Case.Misread) + " " +
                           Repeated("ж", Case.Plain) + "\n" + Program;
  const bool Mixed = FaultsOf(File) == std::vector<TFault>{TFault::MixedEncodings};
  EXPECT_EQ(Mixed, Case.Flagged) << Case.Case << "\n" << Said(File);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheThreshold, PartlyMisread,
    ::testing::Values(TMojibake{"letters а-п at a quarter", "а", 13, 2, true},
                      TMojibake{"letters а-п below a quarter", "а", 13, 3, false},
                      TMojibake{"letters р-я at a quarter", "т", 13, 2, true},
                      TMojibake{"letters р-я below a quarter", "т", 13, 3, false},
                      TMojibake{"the letter я", "я", 13, 2, true},
                      TMojibake{"the letter п", "п", 13, 2, true}));

TEST(QuotedLine, IsWholeUpToTheLimitAndCutPastIt) {
  const std::string Whole = "Hello" + std::string(drill::QuotedLineLength - 5, 'x');
  const std::string Longer = Whole + "y";
  const auto Quoted = [](const std::string& Line) {
    const std::vector<drill::TFileFault> Faults = Read(Line + "\n" + One + Exercise).Faults;
    EXPECT_EQ(Faults.size(), 1u) << Line;
    return Faults.empty() ? std::string() : std::string(Faults[0].Text.data());
  };
  EXPECT_EQ(Quoted(Whole), Whole);
  EXPECT_EQ(Quoted(Longer), Whole + "...");
}

// Narrow letters, one after another, until the line is just too wide: by less than a letter.
std::string StatementJustTooWide() {
  std::string Line;
  while (drill::StatementWidth(drill::Windows1251FromUtf8(Line)) <= drill::StatementWidthLimit) Line += "i";
  return Line;
}

TEST(StatementWidth, TooWideByLessThanALetterIsSaidAsOneLetter) {
  const std::string Line = StatementJustTooWide();
  ASSERT_LT(drill::StatementWidth(drill::Windows1251FromUtf8(Line)) - drill::StatementWidthLimit,
            drill::TypicalLetterWidth());
  const std::string File = One + "Задание\nУсловие: " + Line + "\n" + Program;
  EXPECT_EQ(FaultsOf(File), std::vector<TFault>{TFault::StatementTooWide});
  const std::string Words = Said(File);
  EXPECT_NE(Words.find("на 1 букву"), std::string::npos) << Words;
  EXPECT_EQ(Words.find("на 0 букв"), std::string::npos) << Words;
}

TEST(ResultsFolderLength, TheLongestAllowedIsTakenAndOneMoreIsNot) {
  const std::string Longest(drill::MaxResultsFolderLength, 'a');
  const drill::TExerciseFile Taken = Read("Итоги: " + Longest + "\n" + One + Exercise);
  ASSERT_TRUE(Taken.Set) << Said("Итоги: " + Longest + "\n" + One + Exercise);
  EXPECT_EQ(Taken.ResultsFolder, Longest);
  EXPECT_EQ(FaultsOf("Итоги: " + Longest + "a\n" + One + Exercise), std::vector<TFault>{TFault::ResultsFolderTooLong});
}

// A folder named in a file on Linux must open on the Windows machines of the same lab too.
TEST(ResultsFolderCharacter, EveryCharacterWindowsRefusesIsRefused) {
  for (const char C : std::string("<>\"|?*")) {
    const drill::TExerciseFile File = Read("Итоги: 7" + std::string(1, C) + "Б\n" + One + Exercise);
    ASSERT_EQ(File.Faults.size(), 1u) << C;
    EXPECT_EQ(File.Faults[0].Fault, TFault::ResultsFolderCharacter) << C;
    EXPECT_EQ(File.Faults[0].Character, static_cast<char32_t>(C));
    EXPECT_EQ(File.Faults[0].Column, 9) << C;
    EXPECT_EQ(File.ResultsFolder, "") << C;
  }
}

}  // namespace
