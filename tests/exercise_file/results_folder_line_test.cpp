// SPDX-License-Identifier: MIT
// The line that names the results folder: the names both systems take, the faults, and a default file that names
// the folder for the built-in five.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise_file.h"
#include "exercise_file_text.h"

namespace {

using drill::TFileOrigin;
using drill::TLanguage;

const std::string Set = "Заданий в сеансе: 1\nЗадание\nУсловие: Найдите x.\nПрограмма:\nprogram p;\nBEGIN\nEND.\n";

struct TGoodFolder {
  const char* Line;
  const char* Folder;
};

class GoodFolder : public ::testing::TestWithParam<TGoodFolder> {};

// The faults are checked first so that a refused line prints its report instead of a bare
// mismatch. The set must still be read: a folder line takes nothing from the exercises after it.
TEST_P(GoodFolder, IsKeptAsWritten) {
  const drill::TExerciseFile File = drill::ReadExerciseFile(std::string(GetParam().Line) + "\n" + Set,
                                                            TFileOrigin::Named);
  ASSERT_TRUE(File.Faults.empty()) << drill::exercise_text::FaultReport(TLanguage::Russian, "f.txt", File.Faults);
  ASSERT_TRUE(File.Set);
  EXPECT_EQ(File.ResultsFolder, GetParam().Folder);
}

// The key word may be in capitals with spaces around it, and the value loses its outer spaces but
// keeps the inner ones. Slashes of both kinds, a share, a drive letter and ".." come back
// unchanged; nothing is resolved here.
INSTANTIATE_TEST_SUITE_P(
    BothSystems, GoodFolder,
    ::testing::Values(TGoodFolder{"Итоги: итоги", "итоги"},
                      TGoodFolder{"  ИТОГИ :   Итоги 7 «Б» класса  ", "Итоги 7 «Б» класса"},
                      TGoodFolder{"Итоги: \\\\учитель\\итоги\\7 Б", "\\\\учитель\\итоги\\7 Б"},
                      TGoodFolder{"Итоги: D:\\Уроки\\Итоги класса", "D:\\Уроки\\Итоги класса"},
                      TGoodFolder{"Итоги: d:/итоги", "d:/итоги"},
                      TGoodFolder{"Итоги: /srv/школа/итоги 7Б", "/srv/школа/итоги 7Б"},
                      TGoodFolder{"Итоги: ../итоги", "../итоги"}));

// An empty ResultsFolder means that no folder was named, and a set without the line is still read.
TEST(ResultsFolder, NoLineNoFolder) {
  const drill::TExerciseFile File = drill::ReadExerciseFile(Set, TFileOrigin::Named);
  ASSERT_TRUE(File.Set);
  EXPECT_EQ(File.ResultsFolder, "");
}

// Rule labels the case and is not checked. File owns its text because it is joined from Set at run
// time; a pointer into that temporary would dangle.
struct TBadLine {
  const char* Rule;
  std::string File;
  std::string Said;
};

class BadResultsLine : public ::testing::TestWithParam<TBadLine> {};

// Comparing with a one-element list demands exactly one fault, so a follow-on message fails the
// test too. One bad folder line refuses the whole file and leaves no folder, even where an earlier
// folder line was good.
TEST_P(BadResultsLine, IsRefusedLikeAnyOtherLine) {
  const drill::TExerciseFile File = drill::ReadExerciseFile(GetParam().File, TFileOrigin::Named);
  EXPECT_FALSE(File.Set);
  EXPECT_EQ(File.ResultsFolder, "");
  EXPECT_EQ(drill::exercise_text::FaultLines(TLanguage::Russian, "f.txt", File.Faults),
            std::vector<std::string>{GetParam().Said});
}

// Positions count characters from 1, not bytes: in «Итоги:  итоги*» the word and colon take 1 to
// 6, the spaces 7 and 8, «итоги» 9 to 13, so the star is at 14. In D:\a:b the drive's colon at 9
// passes and the one at 12 is refused. The last case names no line, since the fault is the whole
// file's.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, BadResultsLine,
    ::testing::Values(
        TBadLine{"a second folder", "Итоги: а\n" + Set + "Итоги: б\n",
                 "f.txt, строка 9: папка для итогов уже указана выше: оставьте одну строку «Итоги:»."},
        TBadLine{"no folder", "Итоги:   \n" + Set,
                 "f.txt, строка 1: после «Итоги:» нужна папка, куда записывать итоги (например, «Итоги: итоги»), "
                 "или удалите эту строку."},
        TBadLine{"no colon", "Итоги итоги\n" + Set, "f.txt, строка 1: после «Итоги» нужно двоеточие: «Итоги: …»."},
        TBadLine{"a name too long", "Итоги: " + std::string(201, 'a') + "\n" + Set,
                 "f.txt, строка 1: путь к папке для итогов слишком длинный (201 символ, можно не больше 200): "
                 "выберите папку поближе к корню диска."},
        TBadLine{"a character Windows refuses", "Итоги:  итоги*\n" + Set,
                 "f.txt, строка 1, позиция 14: знак «*» в имени папки для итогов невозможен в Windows (двоеточие — "
                 "только после буквы диска, как в D:\\итоги): уберите его."},
        TBadLine{"a colon relative to a drive's current folder", "Итоги: D:итоги\n" + Set,
                 "f.txt, строка 1, позиция 9: знак «:» в имени папки для итогов невозможен в Windows (двоеточие — "
                 "только после буквы диска, как в D:\\итоги): уберите его."},
        TBadLine{"a colon past the drive", "Итоги: D:\\a:b\n" + Set,
                 "f.txt, строка 1, позиция 12: знак «:» в имени папки для итогов невозможен в Windows (двоеточие — "
                 "только после буквы диска, как в D:\\итоги): уберите его."},
        TBadLine{"a named file naming a folder and no exercise", "Итоги: итоги\n",
                 "f.txt: в файле нет ни одного задания: каждое задание начинается строкой «Задание»."}));

TEST(ResultsFolder, IsSaidInEnglishToo) {
  const drill::TExerciseFile File = drill::ReadExerciseFile("Итоги: a?b\n" + Set, TFileOrigin::Named);
  EXPECT_EQ(drill::exercise_text::FaultLines(TLanguage::English, "f.txt", File.Faults),
            std::vector<std::string>{"f.txt, line 1, column 9: Windows takes no '?' in the results folder's name (a "
                                     "colon only after a drive letter, as in D:\\итоги): remove it."});
}

// No set and no fault can come together here, while a Named file with just a folder line is
// refused above. An empty Faults list therefore does not prove that Set is there.
TEST(ResultsFolder, ADefaultFileMayNameItForTheBuiltInFive) {
  const drill::TExerciseFile File =
      drill::ReadExerciseFile("# для всего класса\nИтоги: /srv/итоги\n", TFileOrigin::Default);
  EXPECT_TRUE(File.Faults.empty());
  EXPECT_FALSE(File.Set);
  EXPECT_EQ(File.ResultsFolder, "/srv/итоги");
}

TEST(ResultsFolder, TheFingerprintTellsVersionsOfASetApart) {
  const auto Of = [](const std::string& Bytes) {
    return drill::ReadExerciseFile(Bytes, TFileOrigin::Named).Fingerprint;
  };
  EXPECT_EQ(Of(Set), Of(Set));
  EXPECT_NE(Of(Set), Of(Set + "\n"));
  // Eight hex digits hold the 32-bit hash. For "a", 811C9DC5 xor 61 is 811C9DA4, which times
  // 01000193 modulo 2^32 gives E40C292C.
  EXPECT_EQ(Of(Set).size(), 8u);
  // FNV-1a of the bytes, whatever they say, so that a reader may compute it too.
  EXPECT_EQ(Of("a"), "E40C292C");
}

}  // namespace
