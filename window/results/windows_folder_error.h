// SPDX-License-Identifier: MIT
#pragma once

#include "record_folder.h"

namespace drill::results {

// What a GetLastError from writing into a folder means to the pupil and the teacher. Windows says "not found" and
// "access denied" also where a file has the folder's name: FolderIsAFile tells those apart.
TFolderError FolderErrorOfWindowsError(unsigned long Error, bool FolderIsAFile);

}  // namespace drill::results
