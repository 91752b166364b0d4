// SPDX-License-Identifier: MIT
// The test build's hook: the draws come from the page's address (?draws=3,1,4), then from a fixed seed, and the
// test may ask for the intact program's character under a cell to type it back.
#include <emscripten.h>

#include <cstdint>
#include <deque>
#include <random>

#include "catalogue.h"
#include "charset.h"
#include "page_random.h"
#include "random_source.h"

namespace {

EM_JS(int, ScriptedDrawCount, (), {
  const draws = new URLSearchParams(location.search).get('draws');
  Module.scriptedDraws = draws ? draws.split(',').map(Number) : [];
  return Module.scriptedDraws.length;
});
EM_JS(int, ScriptedDraw, (int Index), { return Module.scriptedDraws[Index]; });

class TAddressDraws final : public drill::TRandomSource {
 public:
  void SeedFromClock() override {}
  int Below(int Bound) override {
    if (Bound <= 0) return 0;
    if (!Script.empty()) {
      const int Value = Script.front();
      Script.pop_front();
      if (Value >= 0 && Value < Bound) return Value;
    }
    return std::uniform_int_distribution<int>(0, Bound - 1)(Fallback);
  }

  std::deque<int> Script;

 private:
  std::mt19937 Fallback{1};
};

}  // namespace

void InstallPageRandom() {
  static TAddressDraws Draws;
  for (int I = 0, Count = ScriptedDrawCount(); I < Count; ++I) Draws.Script.push_back(ScriptedDraw(I));
  drill::UseRandomSource(Draws);
}

// The Unicode character of the intact program at the cell, 0 outside it.
extern "C" EMSCRIPTEN_KEEPALIVE int drill_test_answer(int ACol, int ARow) {
  if (ARow < 0 || ARow >= drill::LineCount || ACol < 0) return 0;
  const drill::TProgramLine& Line = drill::SourceLines[ARow + 1];
  if (ACol >= Line.Length) return 0;
  return static_cast<int>(drill::UnicodeOf(Line.Char(ACol + 1)));
}
