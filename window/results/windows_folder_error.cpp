// SPDX-License-Identifier: MIT
#include "windows_folder_error.h"

#include <windows.h>

namespace drill::results {
namespace {

// Not in every SDK's headers.
constexpr DWORD DiskQuotaExceeded = 1295;

// Sorts Windows error codes into the few kinds of folder fault that the program tells apart.
// FaultOf looks at the code alone; FolderErrorOfWindowsError then corrects its answer with the one
// thing the code cannot tell, whether a file sits where the folder should be. The result carries
// both the kind and the original number. Nothing here calls the system, so the caller has to fetch
// the error code and look at the path beforehand.
TFolderFault FaultOf(DWORD Error) {
  switch (Error) {
    case ERROR_SUCCESS: return TFolderFault::None;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return TFolderFault::Exists;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:
    case ERROR_BAD_PATHNAME: return TFolderFault::NoFolder;
    // Refused logons, expired passwords and locked accounts count as missing permission too: a
    // network share can answer with these when it turns the account down.
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_LOGON_FAILURE:
    case ERROR_INVALID_PASSWORD:
    case ERROR_PASSWORD_EXPIRED:
    case ERROR_ACCOUNT_DISABLED:
    case ERROR_ACCOUNT_RESTRICTION:
    case ERROR_ACCOUNT_LOCKED_OUT:
    case ERROR_SESSION_CREDENTIAL_CONFLICT:
    case ERROR_EA_ACCESS_DENIED: return TFolderFault::NoPermission;
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_READ_ONLY: return TFolderFault::ReadOnly;
    // A used-up disk quota is treated as a full disk, since in both cases no more bytes can be
    // stored there.
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case DiskQuotaExceeded: return TFolderFault::DiskFull;
    // A share whose server is gone, slow or unreachable, a drive that is not ready, a disk that fails.
    case ERROR_NOT_READY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
    case ERROR_REM_NOT_LIST:
    case ERROR_NETWORK_BUSY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_NET_RESP:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NET_WRITE_FAULT:
    case ERROR_NO_NETWORK:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
    case ERROR_PORT_UNREACHABLE:
    case ERROR_CONNECTION_REFUSED:
    case ERROR_CONNECTION_ABORTED:
    case ERROR_GRACEFUL_DISCONNECT:
    case ERROR_NOT_CONNECTED:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_CONNECTION_UNAVAIL:
    case ERROR_SEM_TIMEOUT:
    case ERROR_TIMEOUT:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_NO_MEDIA_IN_DRIVE:
    case ERROR_DISK_OPERATION_FAILED:
    case ERROR_DISK_CORRUPT:
    case ERROR_FILE_CORRUPT:
    case ERROR_UNRECOGNIZED_VOLUME:
    case ERROR_CANT_ACCESS_FILE:
    case ERROR_OPERATION_ABORTED: return TFolderFault::NotAvailable;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: return TFolderFault::NameTooLong;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
    case ERROR_CANT_RESOLVE_FILENAME: return TFolderFault::BadName;
    // Another process holds the file, or its deletion is still pending, so the same call may
    // succeed later.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_DELETE_PENDING: return TFolderFault::Busy;
    // The quotas in this group are of memory, not of disk space, which is why they are kept apart
    // from DiskFull. Limits on network connections and sessions belong here as well.
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
    case ERROR_NONPAGED_SYSTEM_RESOURCES:
    case ERROR_PAGED_SYSTEM_RESOURCES:
    case ERROR_WORKING_SET_QUOTA:
    case ERROR_PAGEFILE_QUOTA:
    case ERROR_COMMITMENT_LIMIT:
    case ERROR_NOT_ENOUGH_QUOTA:
    case ERROR_REQ_NOT_ACCEP:
    case ERROR_TOO_MANY_CMDS:
    case ERROR_TOO_MANY_SESS: return TFolderFault::NoResources;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_CALL_NOT_IMPLEMENTED:
    case ERROR_NOT_SAME_DEVICE: return TFolderFault::Unsupported;
    // A code not listed above still reaches the caller as a number, because
    // FolderErrorOfWindowsError returns it beside the fault.
    default: return TFolderFault::Other;
  }
}

}  // namespace

TFolderError FolderErrorOfWindowsError(unsigned long Error, bool FolderIsAFile) {
  TFolderFault Fault = FaultOf(Error);
  // Just these two faults are replaced. A full disk or a lost network keeps its own meaning even
  // when FolderIsAFile is true.
  if (FolderIsAFile && (Fault == TFolderFault::NoFolder || Fault == TFolderFault::NoPermission))
    Fault = TFolderFault::NotAFolder;
  // The number stays as Windows gave it: error 5, access denied, with FolderIsAFile true returns
  // NotAFolder together with 5.
  return {Fault, static_cast<long>(Error)};
}

}  // namespace drill::results
