// SPDX-License-Identifier: MIT
#include <emscripten.h>

#include <cstdint>
#include <random>

#include "page_random.h"
#include "random_source.h"

namespace {

EM_JS(std::uint32_t, BrowserRandomWord, (), { return crypto.getRandomValues(new Uint32Array(1))[0]; });

// The wasm clock ticks in whole milliseconds: two pages opened within one would draw the same tasks.
class TBrowserRandom final : public drill::TRandomSource {
 public:
  void SeedFromClock() override {
    std::seed_seq Seed{BrowserRandomWord(), BrowserRandomWord(), BrowserRandomWord(), BrowserRandomWord()};
    Generator.seed(Seed);
  }

  int Below(int Bound) override {
    if (Bound <= 0) return 0;
    return std::uniform_int_distribution<int>(0, Bound - 1)(Generator);
  }

 private:
  std::mt19937 Generator;
};

}  // namespace

void InstallPageRandom() {
  static TBrowserRandom Random;
  drill::UseRandomSource(Random);
}
