// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "class_table.h"

// The folder the records go to, by the few operations that make writing a record atomic and never overwrite one.
// Names are UTF-8, without the folder.
namespace drill::results {

// Every way a folder can refuse, as it is said to the pupil and the teacher; the system's own numbers never reach
// them.
enum class TFolderFault {
  None,
  Exists,         // the name is taken
  NoFolder,       // the folder is not there
  NoFolderAbove,  // nor is the one it would be made in
  NotAFolder,     // a file has its name
  NoPermission,   // the account may not write there
  ReadOnly,       // the disk or the share is read-only
  DiskFull,       // no room, or the account's quota is used up
  NoAnswer,       // no answer by the writer's deadline
  NotAvailable,   // the disk or the share answers with a failure: a network folder gone, a disk that fails
  NameTooLong,    // the path is longer than the system takes
  BadName,        // the folder's file system does not take the record's name
  Busy,           // another program holds the file
  NoResources,    // the computer ran out of memory or open files
  Unsupported,    // the file system lacks an operation the writer needs
  Other
};

struct TFolderError {
  TFolderFault Fault = TFolderFault::None;
  long Code = 0;  // the system's error number, kept for a debugger and never said
};

class TRecordFolder {
 public:
  virtual ~TRecordFolder() = default;
  // A new file with these bytes, written through to the disk; Exists where the name is taken.
  virtual TFolderError CreateNew(const std::string& Name, std::string_view Bytes) = 0;
  // Gives From the name To, in one step; Exists where To is taken, which is then left as it was.
  virtual TFolderError MoveNoReplace(const std::string& From, const std::string& To) = 0;
  virtual void Remove(const std::string& Name) = 0;
  // Makes the folder itself when it is missing, one level only: NoFolderAbove where the folder it goes in is
  // missing too; None where it is there already.
  virtual TFolderError MakeFolder() = 0;
};

// The system's folder at Path (UTF-8).
std::shared_ptr<TRecordFolder> RecordFolderAt(const std::string& Path);

// Every file of the folder at Path with its bytes (folders and the like left out); an error when the folder
// cannot be listed.
TFolderError ReadFolder(const std::string& Path, std::vector<TRecordFile>& Files);
// Writes the file Name in the folder at Path, replacing the one there: the class table, which is made anew.
TFolderError WriteOverFile(const std::string& Path, const std::string& Name, std::string_view Bytes);

}  // namespace drill::results
