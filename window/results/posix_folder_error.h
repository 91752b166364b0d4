// SPDX-License-Identifier: MIT
#pragma once

#include "record_folder.h"

namespace drill::results {

// What an errno from writing into a folder means to the pupil and the teacher.
TFolderError FolderErrorOfErrno(int Error);

}  // namespace drill::results
