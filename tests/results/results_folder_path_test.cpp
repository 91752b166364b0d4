// SPDX-License-Identifier: MIT
// A results folder named relative to the exercise file's folder, on both systems, always said as a full path without
// "." or "..".
#include "results_folder_path.h"

#include <gtest/gtest.h>

namespace {

using namespace drill::results;

// Feeds path texts to the Linux and the Windows resolver and compares the full path each returns.
// A case gives the exercise file, the results folder as written, the current folder and the path
// expected. The results folder is taken from the exercise file's folder unless it is absolute; the
// current folder counts only where the file's own path is incomplete.
struct TPath {
  const char* File;
  const char* Folder;
  const char* Current;
  const char* Path;
};

class LinuxPath : public ::testing::TestWithParam<TPath> {};
TEST_P(LinuxPath, IsTheFilesFolderUnlessAbsolute) {
  EXPECT_EQ(LinuxResultsFolderPath(GetParam().File, GetParam().Folder, GetParam().Current), GetParam().Path);
}
// Surplus ".." stops at the root: three steps up from /a still give /итоги. In the last case
// "уроки/.." cancels out, which leaves /home/учитель/класс as the file's folder.
INSTANTIATE_TEST_SUITE_P(
    Linux, LinuxPath,
    ::testing::Values(TPath{"/home/учитель/7 Б/задания.txt", "итоги", "/tmp", "/home/учитель/7 Б/итоги"},
                      TPath{"/home/учитель/задания.txt", "../итоги класса", "/tmp", "/home/итоги класса"},
                      TPath{"/home/учитель/задания.txt", "/srv/./итоги//7Б/", "/tmp", "/srv/итоги/7Б"},
                      TPath{"/задания.txt", "итоги", "/tmp", "/итоги"},
                      TPath{"/a/задания.txt", "../../../итоги", "/tmp", "/итоги"},
                      TPath{"задания.txt", "итоги", "/home/учитель", "/home/учитель/итоги"},
                      TPath{"./уроки/../класс/задания.txt", "./итоги", "/home/учитель", "/home/учитель/класс/итоги"}));

class WindowsPath : public ::testing::TestWithParam<TPath> {};
TEST_P(WindowsPath, IsTheFilesFolderUnlessADriveAShareOrARoot) {
  EXPECT_EQ(WindowsResultsFolderPath(GetParam().File, GetParam().Folder, GetParam().Current), GetParam().Path);
}
// A share's root is the server and share name together, so two steps up from \\сервер\класс go
// nowhere. A folder with one leading backslash keeps the drive or share of the exercise file; a
// file path that lacks a drive takes it from the current folder, E: in the last case. Forward
// slashes come out as backslashes, but a drive letter keeps its case.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowsPath,
    ::testing::Values(TPath{"D:\\Класс 7 Б\\exercises.txt", "итоги", "C:\\", "D:\\Класс 7 Б\\итоги"},
                      TPath{"\\\\сервер\\класс\\exercises.txt", "итоги", "C:\\", "\\\\сервер\\класс\\итоги"},
                      TPath{"\\\\сервер\\класс\\exercises.txt", "..\\..\\итоги", "C:\\", "\\\\сервер\\класс\\итоги"},
                      TPath{"D:\\Класс\\exercises.txt", "\\\\учитель\\итоги", "C:\\", "\\\\учитель\\итоги"},
                      TPath{"D:\\Класс\\exercises.txt", "E:\\Итоги", "C:\\", "E:\\Итоги"},
                      TPath{"D:\\Класс\\exercises.txt", "e:/итоги/", "C:\\", "e:\\итоги"},
                      TPath{"D:\\Класс\\exercises.txt", "\\итоги", "C:\\", "D:\\итоги"},
                      TPath{"\\\\сервер\\класс\\7\\exercises.txt", "\\итоги", "C:\\", "\\\\сервер\\класс\\итоги"},
                      TPath{"D:/Класс/exercises.txt", "итоги", "C:\\", "D:\\Класс\\итоги"},
                      TPath{"D:\\Класс\\exercises.txt", "..\\.\\итоги", "C:\\", "D:\\итоги"},
                      TPath{"exercises.txt", "итоги", "C:\\Program Files\\Тренажёр",
                            "C:\\Program Files\\Тренажёр\\итоги"},
                      TPath{"exercises.txt", ".\\итоги", "\\\\сервер\\класс", "\\\\сервер\\класс\\итоги"},
                      TPath{"\\уроки\\exercises.txt", "итоги", "E:\\Учитель", "E:\\уроки\\итоги"}));

}  // namespace
