// SPDX-License-Identifier: MIT
#include "random_source.h"

#include <chrono>
#include <random>

namespace drill {
namespace {

class TClockRandom final : public TRandomSource {
 public:
  void SeedFromClock() override {
    Generator.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
  }

  int Below(int Bound) override {
    if (Bound <= 0) return 0;
    return std::uniform_int_distribution<int>(0, Bound - 1)(Generator);
  }

 private:
  std::mt19937 Generator;
};

TRandomSource* Source = &ClockSeededRandom();

}  // namespace

TRandomSource& ClockSeededRandom() {
  static TClockRandom Random;
  return Random;
}

void Randomize() { Source->SeedFromClock(); }

int Random(int Bound) { return Source->Below(Bound); }

void UseRandomSource(TRandomSource& NewSource) { Source = &NewSource; }

}  // namespace drill
