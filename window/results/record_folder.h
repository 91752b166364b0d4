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

enum class TFolderFault { None, Exists, NoFolder, NotAFolder, NoPermission, DiskFull, NoAnswer, Other };

struct TFolderError {
  TFolderFault Fault = TFolderFault::None;
  long Code = 0;  // the system's error number, for Other
};

class TRecordFolder {
 public:
  virtual ~TRecordFolder() = default;
  // A new file with these bytes, written through to the disk; Exists where the name is taken.
  virtual TFolderError CreateNew(const std::string& Name, std::string_view Bytes) = 0;
  // Gives From the name To, in one step; Exists where To is taken, which is then left as it was.
  virtual TFolderError MoveNoReplace(const std::string& From, const std::string& To) = 0;
  virtual void Remove(const std::string& Name) = 0;
};

// The system's folder at Path (UTF-8).
std::shared_ptr<TRecordFolder> RecordFolderAt(const std::string& Path);

// Every file of the folder at Path with its bytes (folders and the like left out); an error when the folder
// cannot be listed.
TFolderError ReadFolder(const std::string& Path, std::vector<TRecordFile>& Files);
// Writes the file Name in the folder at Path, replacing the one there: the class table, which is made anew.
TFolderError WriteOverFile(const std::string& Path, const std::string& Name, std::string_view Bytes);

}  // namespace drill::results
