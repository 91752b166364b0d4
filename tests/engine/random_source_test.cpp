// SPDX-License-Identifier: MIT
#include "random_source.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Draws from the generator that the clock seeds: the helper collects Count calls of Below in
// order, and the tests compare two such lists or look at their range.
std::vector<int> Draws(drill::TRandomSource& Source, int Count, int Bound) {
  std::vector<int> Values;
  for (int I = 0; I < Count; ++I) Values.push_back(Source.Below(Bound));
  return Values;
}

TEST(ClockSeededRandom, EverySeedingFromTheClockGivesANewSequence) {
  drill::TRandomSource& Source = drill::ClockSeededRandom();
  Source.SeedFromClock();
  const std::vector<int> First = Draws(Source, 8, 1 << 30);
  Source.SeedFromClock();
  // Eight numbers below 2^30 practically cannot repeat by chance.
  EXPECT_NE(Draws(Source, 8, 1 << 30), First);
}

TEST(ClockSeededRandom, DrawsStayBelowTheirBoundAndReachEveryValue) {
  drill::TRandomSource& Source = drill::ClockSeededRandom();
  Source.SeedFromClock();
  std::set<int> Seen;
  for (int Value : Draws(Source, 1000, 5)) {
    EXPECT_GE(Value, 0);
    EXPECT_LT(Value, 5);
    Seen.insert(Value);
  }
  EXPECT_EQ(Seen.size(), 5u);
  EXPECT_EQ(Source.Below(1), 0);
  // A bound of 0 leaves no number below it, and the answer is still 0.
  EXPECT_EQ(Source.Below(0), 0);
}

}  // namespace
