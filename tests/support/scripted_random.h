// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <random>
#include <vector>

#include "random_source.h"

// Returns the scripted draws first, then a fixed-seed sequence; never looks at the clock.
class ScriptedRandom final : public drill::TRandomSource {
 public:
  void SeedFromClock() override { ++ClockSeedings; }
  int Below(int Bound) override;
  void Reset(unsigned FallbackSeed = 1);

  std::deque<int> Script;
  std::vector<int> Bounds;  // the bound of every draw, in order
  int ClockSeedings = 0;

 private:
  std::mt19937 Fallback;
};

// The one scripted source the tests share; the engine may keep pointing at it after a test ends.
ScriptedRandom& TestDraws();
