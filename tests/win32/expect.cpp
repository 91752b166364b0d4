// SPDX-License-Identifier: MIT
#include "expect.h"

#include <cstdio>

#include "drill_window.h"

namespace {
// Expect throws on a failure or, once KeepGoing has set the flag, counts it; RunChecks turns a
// caught failure or a count above zero into exit code 1.
bool GoOn = false;
int Failures = 0;
}  // namespace

void KeepGoing() { GoOn = true; }

void Expect(bool Condition, const std::string& Message) {
  if (Condition) return;
  if (!GoOn) throw TCheckFailure(Message);
  ++Failures;
  std::printf("FAILED: %s\n", Message.c_str());
  // Flushed at once, so the line is not lost if the test is ended abruptly.
  std::fflush(stdout);
}


int RunChecks(const std::function<void()>& Checks, const char* Passed) {
  int Exit = 0;
  try {
    Checks();
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    Exit = 1;
  }
  if (Failures > 0) {
    std::printf("%d checks failed\n", Failures);
    Exit = 1;
  }
  if (Exit == 0) std::printf("%s\n", Passed);
  return Exit;
}
