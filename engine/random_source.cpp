// SPDX-License-Identifier: MIT
#include "random_source.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace drill {
namespace {

class TClockRandom final : public TRandomSource {
 public:
  void SeedFromClock() override {
    // Where the clock ticks coarsely (whole milliseconds in WebAssembly) two runs started together would read the
    // same time: the system's random source, which a browser provides too, keeps their sequences apart.
    const auto Now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::random_device Entropy;
    std::seed_seq Seed{static_cast<std::uint32_t>(Now), static_cast<std::uint32_t>(Now >> 32), Entropy(), Entropy()};
    Generator.seed(Seed);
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
