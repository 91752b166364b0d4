// SPDX-License-Identifier: MIT
// Every error a write into a folder can meet on Linux is said in words that name the folder by its full path, never
// as a number.
#include <gtest/gtest.h>

#include <cerrno>

#include "posix_folder_error.h"
#include "results_text.h"

namespace {

using namespace drill::results;

// Runs errno values through FolderErrorOfErrno and checks both the fault that comes out and the
// sentences built from it. The first test sweeps a whole range of numbers and looks only for
// properties that hold for each line: no digit, and the folder named. The two tables after it pin
// exact results, one errno to one fault and one folder path to one Russian sentence. HasDigit
// looks for ASCII digits anywhere in a line, so the folder passed in the sweep must have none in
// its own name.
bool HasDigit(const std::string& Text) { return Text.find_first_of("0123456789") != std::string::npos; }

TEST(FolderErrorWords, NoErrorIsSaidAsANumberAndEachNamesTheFolder) {
  // Starts at 1 because 0 means no error, and runs past the numbers Linux gives names to, so an
  // unknown errno must also come out in words.
  for (int Error = 1; Error < 512; ++Error) {
    const TFolderError Fault = FolderErrorOfErrno(Error);
    for (const std::string& Line :
         {NotSavedLine(Fault, "/srv/итоги"), ClassTableFailure(Fault, "/srv/итоги", drill::TLanguage::Russian),
          ClassTableFailure(Fault, "/srv/итоги", drill::TLanguage::English)}) {
      EXPECT_FALSE(HasDigit(Line)) << "errno " << Error << ": " << Line;
      // Only the first part of the path is looked for, so a line that quotes the parent and the
      // last folder separately passes as well.
      EXPECT_NE(Line.find("/srv"), std::string::npos) << "errno " << Error << ": " << Line;
    }
  }
}

struct TErrno {
  int Error;
  TFolderFault Fault;
};

class ErrnoFault : public ::testing::TestWithParam<TErrno> {};

// The errno is added to the message because GoogleTest can print a TErrno only as raw bytes.
TEST_P(ErrnoFault, IsTheFaultAPupilCanBeToldOf) {
  EXPECT_EQ(FolderErrorOfErrno(GetParam().Error).Fault, GetParam().Fault) << "errno " << GetParam().Error;
}

// What open, write, fsync, close, rename, link, mkdir and opendir answer on a local disk, a USB stick, an NFS or a
// CIFS mount.
INSTANTIATE_TEST_SUITE_P(
    Linux, ErrnoFault,
    ::testing::Values(TErrno{EEXIST, TFolderFault::Exists}, TErrno{ENOENT, TFolderFault::NoFolder},
                      TErrno{ENOTDIR, TFolderFault::NotAFolder}, TErrno{EACCES, TFolderFault::NoPermission},
                      TErrno{EPERM, TFolderFault::NoPermission}, TErrno{EROFS, TFolderFault::ReadOnly},
                      TErrno{ENOSPC, TFolderFault::DiskFull}, TErrno{EDQUOT, TFolderFault::DiskFull},
                      TErrno{EIO, TFolderFault::NotAvailable}, TErrno{ESTALE, TFolderFault::NotAvailable},
                      TErrno{ETIMEDOUT, TFolderFault::NotAvailable}, TErrno{EHOSTDOWN, TFolderFault::NotAvailable},
                      TErrno{EHOSTUNREACH, TFolderFault::NotAvailable}, TErrno{ENETUNREACH, TFolderFault::NotAvailable},
                      TErrno{ECONNRESET, TFolderFault::NotAvailable}, TErrno{ENOTCONN, TFolderFault::NotAvailable},
                      TErrno{EREMOTEIO, TFolderFault::NotAvailable}, TErrno{ENOMEDIUM, TFolderFault::NotAvailable},
                      TErrno{EKEYEXPIRED, TFolderFault::NotAvailable}, TErrno{ENAMETOOLONG, TFolderFault::NameTooLong},
                      TErrno{EINVAL, TFolderFault::BadName}, TErrno{EILSEQ, TFolderFault::BadName},
                      TErrno{EBUSY, TFolderFault::Busy}, TErrno{ETXTBSY, TFolderFault::Busy},
                      TErrno{EMFILE, TFolderFault::NoResources}, TErrno{ENOMEM, TFolderFault::NoResources},
                      TErrno{EOPNOTSUPP, TFolderFault::Unsupported}, TErrno{ENOSYS, TFolderFault::Unsupported},
                      TErrno{EFAULT, TFolderFault::Other}));

struct TAbove {
  const char* Folder;
  const char* Line;
};

class FolderAbove : public ::testing::TestWithParam<TAbove> {};

// The error is built by hand from the fault alone, so the sentence has to come from the fault and
// the path, without an errno.
TEST_P(FolderAbove, IsNamedByItsFullPath) {
  EXPECT_EQ(NotSavedLine({TFolderFault::NoFolderAbove}, GetParam().Folder), GetParam().Line);
}

// The path is split at its last slash: "/home/учитель/7 Б/итоги" gives the parent "/home/учитель/7
// Б" and the name "итоги". For "/итоги" the parent must be said as "/", not as an empty string.
INSTANTIATE_TEST_SUITE_P(
    Linux, FolderAbove,
    ::testing::Values(TAbove{"/home/учитель/7 Б/итоги", "Результат не сохранён: нет папки «/home/учитель/7 Б», в "
                                                       "которой создаётся папка «итоги»."},
                      TAbove{"/итоги", "Результат не сохранён: нет папки «/», в которой создаётся папка «итоги»."}));

}  // namespace
