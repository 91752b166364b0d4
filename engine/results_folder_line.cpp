// SPDX-License-Identifier: MIT
#include "results_folder_line.h"

#include <cstring>

#include "charset.h"

namespace drill {
namespace {

bool IsLatinLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

// "D:\итоги" or "D:/итоги": the one colon a Windows path may hold. "D:итоги", relative to the drive's current
// folder, would change with whatever ran before.
bool IsDriveColon(std::string_view Folder, std::size_t At) {
  return At == 1 && IsLatinLetter(Folder[0]) && Folder.size() > 2 && (Folder[2] == '\\' || Folder[2] == '/');
}

}  // namespace

std::optional<TFileFault> ResultsFolderFault(int Line, int ValueColumn, std::string_view Folder) {
  if (Folder.empty()) return TFileFault{TFault::EmptyResultsFolder, Line};
  if (Folder.size() > MaxResultsFolderLength)
    return TFileFault{TFault::ResultsFolderTooLong, Line, 0, static_cast<long long>(Folder.size())};
  for (std::size_t At = 0; At < Folder.size(); ++At) {
    const char C = Folder[At];
    // What Windows refuses in a name; a Linux folder with one of them could not be named on Windows either.
    const bool Refused = std::strchr("<>\"|?*", C) != nullptr || (C == ':' && !IsDriveColon(Folder, At));
    if (Refused)
      return TFileFault{TFault::ResultsFolderCharacter, Line, ValueColumn + static_cast<int>(At), 0, 0,
                        UnicodeOf(static_cast<std::uint8_t>(C))};
  }
  return std::nullopt;
}

}  // namespace drill
