// SPDX-License-Identifier: MIT
#include "scripted_random.h"

#include <gtest/gtest.h>

// Serves scripted draws in order, then numbers from the seeded generator, noting each bound asked
// for. Reset empties the script and the notes and reseeds, so tests sharing TestDraws start alike.
int ScriptedRandom::Below(int Bound) {
  Bounds.push_back(Bound);
  if (!Script.empty()) {
    const int Value = Script.front();
    Script.pop_front();
    // A value out of range fails the test but is still returned.
    EXPECT_TRUE(Value >= 0 && Value < Bound) << "scripted draw " << Value << " outside 0.." << Bound - 1;
    return Value;
  }
  return std::uniform_int_distribution<int>(0, Bound - 1)(Fallback);
}

void ScriptedRandom::Reset(unsigned FallbackSeed) {
  Script.clear();
  Bounds.clear();
  ClockSeedings = 0;
  Fallback.seed(FallbackSeed);
}

ScriptedRandom& TestDraws() {
  static ScriptedRandom Draws;
  return Draws;
}
