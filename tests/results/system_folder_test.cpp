// SPDX-License-Identifier: MIT
// The Linux folder's own answers: a missing folder, a file in its place, one the account may not write in, a full
// disk (a small file system of the test's own), and many writers at once into one folder.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "class_table.h"
#include "class_table_command.h"
#include "record_writer.h"
#include "results_text.h"

namespace {

using namespace drill::results;

// A folder of the test's own, gone with the test.
class SystemFolder : public ::testing::Test {
 protected:
  ~SystemFolder() override {
    for (const std::string& Folder : Made) std::filesystem::remove_all(Folder);
  }
  std::string ScratchFolder() {
    char Template[] = "/tmp/итоги-XXXXXX";
    const char* Folder = ::mkdtemp(Template);
    EXPECT_NE(Folder, nullptr);
    if (!Folder) return "";
    Made.push_back(Folder);
    return Folder;
  }
  std::vector<std::string> Made;
};

TFolderFault WriteInto(const std::string& Folder) {
  return WriteRecordOnce(*RecordFolderAt(Folder), "stem", "bytes").Error.Fault;
}

// Runs Body in a child process and gives its exit status, so that the child may change its user or its mounts.
int InChild(const std::function<int()>& Body) {
  const pid_t Child = ::fork();
  if (Child == 0) ::_exit(Body());
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : 255;
}

TEST_F(SystemFolder, WritesTheRecordAndNothingElse) {
  const std::string Folder = ScratchFolder();
  const TWriteOutcome Outcome = WriteRecordOnce(*RecordFolderAt(Folder), "stem", "bytes");
  EXPECT_EQ(Outcome.Error.Fault, TFolderFault::None);
  EXPECT_EQ(Outcome.Name, "stem.csv");
  EXPECT_EQ(WriteRecordOnce(*RecordFolderAt(Folder), "stem", "other").Name, "stem_2.csv");
  std::vector<TRecordFile> Files;
  ASSERT_EQ(ReadFolder(Folder, Files).Fault, TFolderFault::None);
  ASSERT_EQ(Files.size(), 2u);
  for (const TRecordFile& File : Files) EXPECT_EQ(File.Bytes, File.Name == "stem.csv" ? "bytes" : "other");
}

TEST_F(SystemFolder, SaysWhatIsWrongWithTheFolder) {
  const std::string Base = ScratchFolder();
  EXPECT_EQ(WriteInto(Base + "/нет такой/и этой"), TFolderFault::NoFolderAbove);
  EXPECT_FALSE(std::filesystem::exists(Base + "/нет такой"));
  std::ofstream(Base + "/файл") << "x";
  EXPECT_EQ(WriteInto(Base + "/файл"), TFolderFault::NotAFolder);
  EXPECT_EQ(WriteInto(Base + "/файл/итоги"), TFolderFault::NoFolderAbove);
}

TEST_F(SystemFolder, MakesTheMissingFolderInTheOneAboveIt) {
  const std::string Folder = ScratchFolder() + "/итоги 7 Б";
  const TWriteOutcome Outcome = WriteRecordOnce(*RecordFolderAt(Folder), "stem", "bytes");
  EXPECT_EQ(Outcome.Error.Fault, TFolderFault::None);
  std::vector<TRecordFile> Files;
  ASSERT_EQ(ReadFolder(Folder, Files).Fault, TFolderFault::None);
  ASSERT_EQ(Files.size(), 1u);
  EXPECT_EQ(Files[0].Name, "stem.csv");
  EXPECT_EQ(Files[0].Bytes, "bytes");
}

TEST_F(SystemFolder, AFolderTheAccountMayNotWriteIn) {
  const std::string Folder = ScratchFolder();
  ASSERT_EQ(::chmod(Folder.c_str(), 0555), 0);
  // Root writes anywhere: the child takes an ordinary account first.
  const int Fault = InChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 254;
    return static_cast<int>(WriteInto(Folder));
  });
  EXPECT_EQ(Fault, static_cast<int>(TFolderFault::NoPermission));
}

TEST_F(SystemFolder, AFullDisk) {
  const std::string Folder = ScratchFolder();
  const int Fault = InChild([&] {
    // A file system of 64 KiB of the child's own, filled up.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 253;
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    if (::mount("tmpfs", Folder.c_str(), "tmpfs", 0, "size=64k") != 0) return 253;
    std::ofstream Filler(Folder + "/filler");
    const std::string Block(4096, 'x');
    while (Filler.write(Block.data(), Block.size())) {
    }
    return static_cast<int>(WriteRecordOnce(*RecordFolderAt(Folder), "stem", std::string(8192, 'r')).Error.Fault);
  });
  if (Fault == 253) GTEST_SKIP() << "no file system of the test's own can be mounted here";
  EXPECT_EQ(Fault, static_cast<int>(TFolderFault::DiskFull));
}

}  // namespace

// The folder at the teacher's end: a share mounted read-only, a class table that cannot take its place, the table
// only shown, and a record the account may not read.
namespace {

TEST_F(SystemFolder, AReadOnlyFileSystemIsSaidAsReadOnly) {
  const std::string Folder = ScratchFolder();
  const int Fault = InChild([&] {
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 253;
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    if (::mount("tmpfs", Folder.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0) return 253;
    return static_cast<int>(WriteInto(Folder));
  });
  if (Fault == 253) GTEST_SKIP() << "no file system of the test's own can be mounted here";
  ASSERT_EQ(Fault, static_cast<int>(TFolderFault::ReadOnly));
  EXPECT_EQ(NotSavedLine({TFolderFault::ReadOnly, EROFS}, Folder),
            "Результат не сохранён: нет права записи в папку «" + Folder + "»: она открыта только для чтения.");
}

TEST_F(SystemFolder, AClassTableThatCannotTakeItsPlaceIsSaidNotWritten) {
  const std::string Folder = ScratchFolder();
  // A folder of the table's name, with a file in it, which no rename replaces.
  std::filesystem::create_directory(Folder + "/" + ClassTableName);
  std::ofstream(Folder + "/" + ClassTableName + "/x") << "x";
  const TClassTableAnswer Answer = MakeClassTable(Folder, false, drill::TLanguage::Russian);
  EXPECT_NE(Answer.ExitCode, 0);
  EXPECT_NE(Answer.Said.find("не удалось"), std::string::npos) << Answer.Said;
  std::vector<std::string> Left;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder)) Left.push_back(Entry.path().filename());
  EXPECT_EQ(Left, std::vector<std::string>{ClassTableName});
}

TEST_F(SystemFolder, TheTableShownInColumnsIsWrittenNowhere) {
  const std::string Folder = ScratchFolder();
  ASSERT_EQ(WriteInto(Folder), TFolderFault::None);
  const TClassTableAnswer Answer = MakeClassTable(Folder, true, drill::TLanguage::Russian);
  EXPECT_EQ(Answer.ExitCode, 0);
  EXPECT_NE(Answer.Columns, "");
  EXPECT_FALSE(std::filesystem::exists(Folder + "/" + ClassTableName));
  std::vector<TRecordFile> Files;
  ASSERT_EQ(ReadFolder(Folder, Files).Fault, TFolderFault::None);
  EXPECT_EQ(Files.size(), 1u);
}

TEST_F(SystemFolder, ARecordTheAccountMayNotReadIsNamedAsSkipped) {
  const std::string Folder = ScratchFolder();
  std::ofstream(Folder + "/закрыта.csv") << "\xEF\xBB\xBF";
  ASSERT_EQ(::chmod((Folder + "/закрыта.csv").c_str(), 0), 0);
  ASSERT_EQ(::chmod(Folder.c_str(), 0777), 0);
  const int Said = InChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 254;
    const TClassTableAnswer Answer = MakeClassTable(Folder, true, drill::TLanguage::Russian);
    return Answer.Said.find("Пропущен файл закрыта.csv: ") != std::string::npos ? 0 : 1;
  });
  EXPECT_EQ(Said, 0);
}

}  // namespace
