// SPDX-License-Identifier: MIT
// A results folder named relative to the exercise file's folder, on both systems.
#include "results_folder_path.h"

#include <gtest/gtest.h>

namespace {

using namespace drill::results;

struct TPath {
  const char* File;
  const char* Folder;
  const char* Path;
};

// File is the path of the exercise file, and what follows its last slash is cut off before Folder
// is joined on.
class LinuxPath : public ::testing::TestWithParam<TPath> {};
TEST_P(LinuxPath, IsTheFilesFolderUnlessAbsolute) {
  EXPECT_EQ(LinuxResultsFolderPath(GetParam().File, GetParam().Folder), GetParam().Path);
}
// ".." is joined as written and not folded away. A file named without a folder gives "./", so the
// result stays relative to the current folder.
INSTANTIATE_TEST_SUITE_P(
    Linux, LinuxPath,
    ::testing::Values(TPath{"/home/учитель/7 Б/задания.txt", "итоги", "/home/учитель/7 Б/итоги"},
                      TPath{"/home/учитель/задания.txt", "../итоги класса", "/home/учитель/../итоги класса"},
                      TPath{"/home/учитель/задания.txt", "/srv/итоги", "/srv/итоги"},
                      TPath{"задания.txt", "итоги", "./итоги"}));

class WindowsPath : public ::testing::TestWithParam<TPath> {};
TEST_P(WindowsPath, IsTheFilesFolderUnlessADriveAShareOrARoot) {
  EXPECT_EQ(WindowsResultsFolderPath(GetParam().File, GetParam().Folder), GetParam().Path);
}
// The separator already in the file's path is kept: D:/Класс/exercises.txt gives D:/Класс/итоги
// with no backslash added. A share, a drive with either slash, and a single leading backslash each
// count as a full path and pass unchanged. A bare file name gives ".\".
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowsPath,
    ::testing::Values(TPath{"D:\\Класс 7 Б\\exercises.txt", "итоги", "D:\\Класс 7 Б\\итоги"},
                      TPath{"\\\\сервер\\класс\\exercises.txt", "итоги", "\\\\сервер\\класс\\итоги"},
                      TPath{"D:\\Класс\\exercises.txt", "\\\\учитель\\итоги", "\\\\учитель\\итоги"},
                      TPath{"D:\\Класс\\exercises.txt", "E:\\Итоги", "E:\\Итоги"},
                      TPath{"D:\\Класс\\exercises.txt", "e:/итоги", "e:/итоги"},
                      TPath{"D:\\Класс\\exercises.txt", "\\итоги", "\\итоги"},
                      TPath{"D:/Класс/exercises.txt", "итоги", "D:/Класс/итоги"},
                      TPath{"exercises.txt", "итоги", ".\\итоги"}));

}  // namespace
