// SPDX-License-Identifier: MIT
#pragma once

// The one pseudo-random generator of the run.
namespace drill {

class TRandomSource {
 public:
  virtual ~TRandomSource() = default;
  virtual void SeedFromClock() = 0;
  // A uniform integer in 0..Bound - 1; 0 when Bound is not positive.
  virtual int Below(int Bound) = 0;
};

// The program's generator: a new sequence at every seeding from the clock.
TRandomSource& ClockSeededRandom();

void Randomize();
int Random(int Bound);

// Replaces the clock-seeded generator, so that tests can script the draws.
void UseRandomSource(TRandomSource& Source);

}  // namespace drill
