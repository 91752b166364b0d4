// SPDX-License-Identifier: MIT
// The line of a teacher's file that asks for the pupil's name before the first task: what it takes, and the words
// the teacher reads for what it does not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "exercise_file.h"
#include "exercise_file_text.h"

namespace {

using drill::TFileOrigin;
using drill::TLanguage;

// Puts the line «Спрашивать имя:» into small files, reads them with ReadExerciseFile and checks
// what comes back. The first table holds files that are accepted and looks at AskPupilName; the
// second holds files that are refused and compares the words of FaultLines in both languages. The
// files are joined from One, which is one line long, and Exercise, which is six, and the line
// numbers in the messages follow from that.
const std::string Exercise = "Задание\nУсловие: Найдите x.\nПрограмма:\nprogram p;\nBEGIN\nEND.\n";
// A file with a single exercise needs it: a run has two tasks unless the file says otherwise.
const std::string One = "Заданий в сеансе: 1\n";

struct TAnswer {
  std::string File;
  bool Asks;
};

// Shows the first line only, so that a failed case does not print a whole file.
void PrintTo(const TAnswer& Answer, std::ostream* Out) {
  *Out << (Answer.Asks ? "asks: " : "asks not: ") << Answer.File.substr(0, Answer.File.find('\n'));
}

class AskPupilNameLine : public ::testing::TestWithParam<TAnswer> {};

TEST_P(AskPupilNameLine, SaysWhetherTheNameIsAsked) {
  const drill::TExerciseFile Read = drill::ReadExerciseFile(GetParam().File, TFileOrigin::Named);
  // Stops here when there is no set, since the next lines read through it; the faults tell why it
  // was refused.
  ASSERT_TRUE(Read.Set.has_value()) << drill::exercise_text::FaultReport(TLanguage::English, "f.txt", Read.Faults);
  EXPECT_EQ(Read.Set->AskPupilName, GetParam().Asks);
  EXPECT_EQ(Read.Set->Exercises.size(), 1u);
}

// A file without the line does not ask. Capitals and extra spaces, even before the colon, change
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, AskPupilNameLine,
    ::testing::Values(TAnswer{One + Exercise, false}, TAnswer{"Спрашивать имя: да\n" + One + Exercise, true},
                      TAnswer{"Спрашивать имя: нет\n" + One + Exercise, false},
                      TAnswer{"  СПРАШИВАТЬ   Имя :  ДА  \n" + One + Exercise, true},
                      TAnswer{"спрашивать имя: Нет\n" + One + Exercise, false},
                      // After a program the line ends it, as every keyword does.
                      TAnswer{One + Exercise + "Спрашивать имя: да\n", true}));

struct TBadLine {
  const char* Rule;
  std::string File;
  std::vector<std::string> Russian;
  std::vector<std::string> English;
};

void PrintTo(const TBadLine& Line, std::ostream* Out) { *Out << Line.Rule; }

class BadAskPupilNameLine : public ::testing::TestWithParam<TBadLine> {};

TEST_P(BadAskPupilNameLine, IsRefusedWithItsLine) {
  const drill::TExerciseFile Read = drill::ReadExerciseFile(GetParam().File, TFileOrigin::Named);
  EXPECT_FALSE(Read.Set.has_value());
  // The faults are read once and put into words for each language.
  EXPECT_EQ(drill::exercise_text::FaultLines(TLanguage::Russian, "f.txt", Read.Faults), GetParam().Russian);
  EXPECT_EQ(drill::exercise_text::FaultLines(TLanguage::English, "f.txt", Read.Faults), GetParam().English);
}

const std::vector<std::string> NotYesOrNo3 = {"f.txt, строка 3: после «Спрашивать имя:» нужно «да» или «нет»."};
const std::vector<std::string> NotYesOrNo3En = {"f.txt, line 3: 'Спрашивать имя:' needs 'да' (yes) or 'нет' (no)."};

INSTANTIATE_TEST_SUITE_P(
    EveryRule, BadAskPupilNameLine,
    ::testing::Values(
        TBadLine{"an answer other than yes or no", One + "\nСпрашивать имя: конечно\n" + Exercise, NotYesOrNo3,
                 NotYesOrNo3En},
        TBadLine{"yes in English", One + "# \nСпрашивать имя: yes\n" + Exercise, NotYesOrNo3, NotYesOrNo3En},
        TBadLine{"no answer", One + Exercise + "Спрашивать имя:\n",
                 {"f.txt, строка 8: после «Спрашивать имя:» нужно «да» или «нет»."},
                 {"f.txt, line 8: 'Спрашивать имя:' needs 'да' (yes) or 'нет' (no)."}},
        TBadLine{"two lines, even alike", "Спрашивать имя: да\n" + One + "Спрашивать имя: да\n" + Exercise,
                 {"f.txt, строка 3: спрашивать ли имя, уже сказано выше: оставьте одну строку «Спрашивать имя:»."},
                 {"f.txt, line 3: whether to ask the name is said above already: keep one line 'Спрашивать имя:'."}},
        TBadLine{"the keyword without its colon", One + "Спрашивать имя да\n" + Exercise,
                 {"f.txt, строка 2: после «Спрашивать имя» нужно двоеточие: «Спрашивать имя: …»."},
                 {"f.txt, line 2: 'Спрашивать имя' needs a colon right after it: 'Спрашивать имя: …'."}},
        // The line says how a set is played; it is no set by itself.
        TBadLine{"the line without exercises", "Спрашивать имя: да\n",
                 {"f.txt: в файле нет ни одного задания: каждое задание начинается строкой «Задание»."},
                 {"f.txt: the file holds no exercise: every exercise begins with a line 'Задание'."}}));

}  // namespace
