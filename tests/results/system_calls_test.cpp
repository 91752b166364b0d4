// SPDX-License-Identifier: MIT
// What the Linux folder and account code ask of the system, seen by standing in for a few of its calls: a record
// and the class table reach the disk before they take their names, a flush or a rename that fails leaves no
// temporary file, and the account's full name is the comment field up to its first comma.
#include <dlfcn.h>
#include <pwd.h>
#include <stdio.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "class_table.h"
#include "class_table_command.h"
#include "record_writer.h"
#include "who.h"

namespace {

std::mutex CallsMutex;
std::vector<std::string> Calls;  // "fsync PATH", "rename FROM TO", in the order they were made
int FsyncFails = 0;             // the error the next flushes answer, 0 for the system's own answer
int RenameFails = 0;
const char* FakeComment = nullptr;  // the account's comment field, where the test gives one

void Note(const std::string& Call) {
  std::lock_guard<std::mutex> Lock(CallsMutex);
  Calls.push_back(Call);
}

std::string PathOfDescriptor(int Descriptor) {
  char Path[PATH_MAX] = {};
  const ssize_t Length = ::readlink(("/proc/self/fd/" + std::to_string(Descriptor)).c_str(), Path, sizeof Path - 1);
  return Length > 0 ? std::string(Path, static_cast<std::size_t>(Length)) : std::string();
}

template <typename TFunction>
TFunction* Real(const char* Name) {
  return reinterpret_cast<TFunction*>(::dlsym(RTLD_NEXT, Name));
}

}  // namespace

extern "C" int fsync(int Descriptor) {
  Note("fsync " + PathOfDescriptor(Descriptor));
  if (FsyncFails != 0) {
    errno = FsyncFails;
    return -1;
  }
  return Real<int(int)>("fsync")(Descriptor);
}

extern "C" int renameat2(int FromFolder, const char* From, int ToFolder, const char* To, unsigned Flags) noexcept {
  Note(std::string("rename ") + From + " " + To);
  if (RenameFails != 0) {
    errno = RenameFails;
    return -1;
  }
  return Real<int(int, const char*, int, const char*, unsigned)>("renameat2")(FromFolder, From, ToFolder, To, Flags);
}

extern "C" int rename(const char* From, const char* To) noexcept {
  Note(std::string("rename ") + From + " " + To);
  if (RenameFails != 0) {
    errno = RenameFails;
    return -1;
  }
  return Real<int(const char*, const char*)>("rename")(From, To);
}

extern "C" int getpwuid_r(uid_t User, passwd* Entry, char* Buffer, size_t Size, passwd** Found) {
  if (!FakeComment) return Real<int(uid_t, passwd*, char*, size_t, passwd**)>("getpwuid_r")(User, Entry, Buffer, Size, Found);
  const std::string Login = "pupil";
  if (Login.size() + std::strlen(FakeComment) + 2 > Size) return ERANGE;
  *Entry = passwd{};
  Entry->pw_name = std::strcpy(Buffer, Login.c_str());
  Entry->pw_gecos = std::strcpy(Buffer + Login.size() + 1, FakeComment);
  Entry->pw_uid = User;
  *Found = Entry;
  return 0;
}

namespace {

using namespace drill::results;

class SystemCalls : public ::testing::Test {
 protected:
  SystemCalls() {
    char Template[] = "/tmp/итоги-XXXXXX";
    Folder = ::mkdtemp(Template) ? Template : "";
    Calls.clear();
  }
  ~SystemCalls() override {
    FsyncFails = RenameFails = 0;
    FakeComment = nullptr;
    std::filesystem::remove_all(Folder);
  }

  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder)) Names.push_back(Entry.path().filename());
    return Names;
  }

  // Where in the calls this one was made; -1 if it was not.
  static long IndexOf(const std::string& Call) {
    for (std::size_t I = 0; I < Calls.size(); ++I)
      if (Calls[I] == Call) return static_cast<long>(I);
    return -1;
  }

  // The file renamed into Name: the temporary file, which must have been flushed before.
  void ExpectFlushedBeforeRenamedInto(const std::string& Name) {
    const std::string Target = Folder + "/" + Name;
    std::string Renamed;
    for (const std::string& Call : Calls)
      if (Call.compare(0, 7, "rename ") == 0 && Call.size() > Target.size() &&
          Call.compare(Call.size() - Target.size() - 1, std::string::npos, " " + Target) == 0)
        Renamed = Call.substr(7, Call.size() - 7 - Target.size() - 1);
    ASSERT_FALSE(Renamed.empty()) << "nothing was renamed into " << Name;
    const long Flushed = IndexOf("fsync " + Renamed);
    EXPECT_NE(Flushed, -1) << Renamed << " was renamed unflushed";
    EXPECT_LT(Flushed, IndexOf("rename " + Renamed + " " + Target));
  }

  std::string Folder;
};

TEST_F(SystemCalls, ARecordReachesTheDiskBeforeItTakesItsName) {
  const TWriteOutcome Outcome = WriteRecordOnce(*RecordFolderAt(Folder), "stem", "bytes");
  ASSERT_EQ(Outcome.Error.Fault, TFolderFault::None);
  ExpectFlushedBeforeRenamedInto("stem.csv");
}

TEST_F(SystemCalls, TheClassTableReachesTheDiskBeforeItTakesItsName) {
  ASSERT_EQ(MakeClassTable(Folder, false, drill::TLanguage::Russian).ExitCode, 0);
  ExpectFlushedBeforeRenamedInto(ClassTableName);
}

struct TFailedStep {
  const char* Step;
  int* Fails;
  int Error;
  TFolderFault Said;
};

class FailedWrite : public SystemCalls, public ::testing::WithParamInterface<TFailedStep> {};

TEST_P(FailedWrite, LeavesNoTemporaryFile) {
  *GetParam().Fails = GetParam().Error;
  EXPECT_EQ(WriteRecordOnce(*RecordFolderAt(Folder), "stem", "bytes").Error.Fault, GetParam().Said);
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{}) << GetParam().Step;
  EXPECT_NE(MakeClassTable(Folder, false, drill::TLanguage::Russian).ExitCode, 0) << GetParam().Step;
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{}) << GetParam().Step;
}

INSTANTIATE_TEST_SUITE_P(EitherStep, FailedWrite,
                         ::testing::Values(TFailedStep{"a full disk told at the flush", &FsyncFails, ENOSPC,
                                                       TFolderFault::DiskFull},
                                           TFailedStep{"a rename the share refuses", &RenameFails, EIO,
                                                       TFolderFault::NotAvailable}));

struct TComment {
  const char* Comment;
  const char* FullName;
};

class AccountComment : public SystemCalls, public ::testing::WithParamInterface<TComment> {};

TEST_P(AccountComment, GivesTheFullNameUpToItsFirstComma) {
  FakeComment = GetParam().Comment;
  const TWho Who = WhoRunsThis();
  EXPECT_EQ(Who.Login, "pupil");
  EXPECT_EQ(Who.FullName, GetParam().FullName);
}

INSTANTIATE_TEST_SUITE_P(
    RoomAndTelephones, AccountComment,
    ::testing::Values(TComment{"Иванова Мария Петровна,каб. 12,+7 495 000-00-00,", "Иванова Мария Петровна"},
                      TComment{"Петров Иван", "Петров Иван"}, TComment{",,,", ""}, TComment{"", ""}));

}  // namespace
