// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Where the folder an exercise file names for the results lies, as a full path without "." or "..", which is how
// every message names it: a relative name is relative to the file's own folder, so that a class folder with the
// program, the file and its results folder works wherever it is copied.
namespace drill::results {

#ifdef _WIN32
constexpr const char* FolderSeparators = "\\/";
#else
constexpr const char* FolderSeparators = "/";
#endif

// Names in UTF-8; CurrentFolder is a full path, what a relative exercise file is relative to.
// Linux: absolute from "/".
std::string LinuxResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder,
                                   const std::string& CurrentFolder);
// Windows: absolute with a drive ("D:\", "D:/"), a share ("\\server\share") or the drive's root ("\итоги"); every
// separator made "\".
std::string WindowsResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder,
                                     const std::string& CurrentFolder);
// The one of this system, from the program's current folder.
std::string ResultsFolderPath(const std::string& ExerciseFile, const std::string& Folder);
// A folder named on the command line (--results), as a full path from the program's current folder.
std::string CommandLineFolderPath(const std::string& Folder);

}  // namespace drill::results
