// SPDX-License-Identifier: MIT
#include "posix_folder_error.h"

#include <cerrno>

namespace drill::results {
namespace {

TFolderFault FaultOf(int Error) {
  switch (Error) {
    case 0: return TFolderFault::None;
    case EEXIST: return TFolderFault::Exists;
    case ENOENT: return TFolderFault::NoFolder;
    case ENOTDIR: return TFolderFault::NotAFolder;
    case EACCES:
    case EPERM: return TFolderFault::NoPermission;
    case EROFS: return TFolderFault::ReadOnly;
    case ENOSPC:
    case EDQUOT: return TFolderFault::DiskFull;
    // A network folder whose server is gone or unreachable, a soft mount that timed out, a disk that fails.
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
    case ETIMEDOUT:
    case ENOTCONN:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO:
    case EREMCHG:
    case EKEYEXPIRED:
    case EKEYREVOKED:
    case EKEYREJECTED:
    case ENOKEY:
    case EUCLEAN:
    case EBADMSG:
    case EPROTO: return TFolderFault::NotAvailable;
    case ENAMETOOLONG: return TFolderFault::NameTooLong;
    // A share or a FAT disk refusing a character of the name, or its letters.
    case EINVAL:
    case EILSEQ: return TFolderFault::BadName;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return TFolderFault::Busy;
    case ENOMEM:
    case ENOBUFS:
    case EMFILE:
    case ENFILE: return TFolderFault::NoResources;
    case ENOSYS:
    case EOPNOTSUPP:
    case EMLINK:
    case EXDEV: return TFolderFault::Unsupported;
    default: return TFolderFault::Other;
  }
}

}  // namespace

TFolderError FolderErrorOfErrno(int Error) { return {FaultOf(Error), Error}; }

}  // namespace drill::results
