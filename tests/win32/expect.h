// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

// A check of what a screen reader is told. It stops the test at the first failure, or, after KeepGoing(), counts
// and prints every failure and lets the run go on, to show all that a build gets wrong in one run.
void KeepGoing();
void Expect(bool Condition, const std::string& Message);
// Runs the checks, which stop at the first failure (a TCheckFailure) unless KeepGoing() was called; prints every
// failure, or Passed where there is none. The test's exit code.
int RunChecks(const std::function<void()>& Checks, const char* Passed);
