// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A check of what a screen reader is told. It stops the test at the first failure, or, after KeepGoing(), counts
// and prints every failure and lets the run go on, to show all that a build gets wrong in one run.
void KeepGoing();
void Expect(bool Condition, const std::string& Message);
int FailureCount();
