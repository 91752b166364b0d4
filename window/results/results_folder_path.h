// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Where the folder an exercise file names for the results lies: a relative name is relative to the file's own
// folder, so that a class folder with the program, the file and its results folder works wherever it is copied.
namespace drill::results {

// Names in UTF-8. Linux: absolute from "/".
std::string LinuxResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder);
// Windows: absolute with a drive ("D:\", "D:/"), a share ("\\server\share") or the drive's root ("\итоги").
std::string WindowsResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder);
// The one of this system.
std::string ResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder);

}  // namespace drill::results
