// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A teacher's file of the largest set in every respect (the most exercises, tasks a run, statement lines, program
// lines, the widest lines and the longest topic), in UTF-8, padded with comments to Bytes.
std::string LargestExerciseFile(long Bytes);

// The file with comment lines after it, up to Bytes.
std::string PaddedWithComments(std::string File, long Bytes);
