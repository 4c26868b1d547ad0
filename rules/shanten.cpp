// The shanten estimate sets the damage for a hand that ends not ready. It is a greedy count of the concealed
// tiles, not the true distance, and the battle is balanced around it.

#include <algorithm>

#include "rules/rules_engine.hpp"
#include "rules/tile_set.hpp"

namespace rumika {
namespace {

/// Takes every kind of which exactly `copies` are left.
int takeKinds(TileCounts& tiles, int copies) {
  const auto taken = std::count(tiles.begin(), tiles.end(), copies);
  std::replace(tiles.begin(), tiles.end(), copies, 0);
  return static_cast<int>(taken);
}

int takeRuns(TileCounts& tiles) {
  int taken = 0;
  for (TileCode start = 1; start <= tile::kinds; ++start) taken += takeRun(tiles, start);
  return taken;
}

/// Takes two tiles of a suit that lie `gap` apart, once at each number. Around a gap, bamboo and circles
/// count only as single tiles.
int takePartialRuns(TileCounts& tiles, int gap) {
  int taken = 0;
  for (const TileCode base : tile::suitBases) {
    const bool singlesOnly = gap == 2 && base != 0;
    const auto usable = [&](TileCode code) { return singlesOnly ? tiles[code] == 1 : tiles[code] > 0; };
    for (TileCode low = base + 1; low + gap <= base + 9; ++low) {
      if (!usable(low) || !usable(low + gap)) continue;
      --tiles[low];
      --tiles[low + gap];
      ++taken;
    }
  }
  return taken;
}

}  // namespace

// Seven pairs and thirteen orphans have no estimate of their own.
void RulesEngine::syantensuu_judgefunc() {
  tempai_hoka_judgefunc();
}

void RulesEngine::tempai_hoka_judgefunc() {
  TileCounts tiles = all_te34_mochi_haiarray;
  int sets = takeKinds(tiles, 3);
  sets += takeRuns(tiles);
  const int pairs = takeKinds(tiles, 2);
  int partials = takePartialRuns(tiles, 2);
  partials += takePartialRuns(tiles, 1);
  if (sets < 3 && sets + partials + pairs > 3) partials = 4 - sets - pairs;
  kettei_syantensuu = std::clamp(8 - 2 * sets - partials, 1, 9);
}

}  // namespace rumika
