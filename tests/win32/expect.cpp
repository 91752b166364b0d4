// SPDX-License-Identifier: MIT
#include "expect.h"

#include <cstdio>

#include "drill_window.h"

namespace {
bool GoOn = false;
int Failures = 0;
}  // namespace

void KeepGoing() { GoOn = true; }

void Expect(bool Condition, const std::string& Message) {
  if (Condition) return;
  if (!GoOn) throw TCheckFailure(Message);
  ++Failures;
  std::printf("FAILED: %s\n", Message.c_str());
  std::fflush(stdout);
}

int FailureCount() { return Failures; }
