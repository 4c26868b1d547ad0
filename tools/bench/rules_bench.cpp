/*
 * Times the rules engine's search for waits and its full scoring on random winning hands. measure
 * deals all the hands from a fixed seed before the clock starts, so both benchmarks meet the same
 * hands and dealing is not timed. Copying each hand into the one engine is timed along with the
 * call.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "rules/rules_engine.hpp"
#include "rules/tile_set.hpp"
#include "tools/bench/allocations.hpp"

namespace rumika {
namespace {

/// Too many hands for the branch predictor to learn.
constexpr std::size_t handCount = 4096;

struct WonHand {
  HandRecord hand;
  MeldSlots melds;
};

void addSet(WonHand& won, Random& random, TileCode code, bool called) {
  // A code that can start a run does so three times in four. Otherwise the loop adds the same code
  // three times, a triplet.
  const bool run = tile::runStarts.has(code) && !random.oneIn(4);
  for (int step = 0; step < 3; ++step) ++won.hand.allmochihaiarray[code + (run ? step : 0)];
  if (!called) return;
  const int slot = won.melds.furocount++;
  won.melds.furostarray[slot] = run ? MeldKind::chi : MeldKind::pon;
  (run ? won.melds.chieasitapai : won.melds.ponasitapai)[slot] = code;
  won.hand.menzenable = false;
}

/// One hand in ten is seven pairs; of the rest, some have calls and some are all of one suit.
WonHand dealWin(Random& random) {
  WonHand won;
  TileCounts& tiles = won.hand.allmochihaiarray;
  const int kinds = random.oneIn(6) ? 9 : tile::kinds;
  if (random.oneIn(10)) {
    while (TileSet::of(tiles).size() < 7) tiles[won.hand.lasttumo = random.roll(kinds)] = 2;
  } else {
    const TileCode pair = random.roll(kinds);
    tiles[pair] = 2;
    for (int set = 0; set < 4; ++set) {
      const TileCode code = random.roll(kinds);
      addSet(won, random, code, set < 3 && random.oneIn(6));
      // Each set overwrites this, so the fourth decides. That set is never called, so the winning
      // tile comes from the closed part of the hand.
      won.hand.lasttumo = random.oneIn(5) ? pair : code;
    }
  }
  won.hand.reachkaketa = won.hand.menzenable && random.oneIn(2);
  won.hand.tumoronflug = !random.oneIn(3);
  // A triplet of the same kind as the pair would need five tiles, so such a hand is dealt again.
  return *std::max_element(tiles.begin(), tiles.end()) <= 4 ? won : dealWin(random);
}

/// Times `judge` on one hand after another; it says whether the engine found what it should.
template <typename Judge>
void measure(benchmark::State& state, Judge judge) {
  SeededRandom random(1);
  std::vector<WonHand> hands(handCount);
  for (WonHand& won : hands) won = dealWin(random);
  RulesEngine engine(random);
  engine.doranum = {3, 15, 27, 31, 23, 20, 30, 31};
  std::size_t next = 0;
  timeAndCountAllocations(state, [&] {
    const WonHand& won = hands[next++ % handCount];
    // Only these two bases are replaced for each hand; `doranum` keeps the value set above.
    static_cast<HandRecord&>(engine) = won.hand;
    static_cast<MeldSlots&>(engine) = won.melds;
    if (!judge(engine)) state.SkipWithError("a winning hand was refused");
  });
}

void waitsSearch(benchmark::State& state) {
  measure(state, [](RulesEngine& engine) {
    // Without its last tile, the winning hand must be waiting for it.
    --engine.allmochihaiarray[engine.lasttumo];
    engine.agaripai_judgefunc();
    return engine.tempaiflag;
  });
}
BENCHMARK(waitsSearch);

void fullScoring(benchmark::State& state) {
  measure(state, [](RulesEngine& engine) {
    engine.agari_hanteifunc(JudgeLevel::full);
    return engine.agariflag;
  });
}
BENCHMARK(fullScoring);

}  // namespace
}  // namespace rumika
