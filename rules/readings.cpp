// The ways of reading a complete hand.

#include "rules/hand_shape.hpp"
#include "rules/rules_engine.hpp"
#include "rules/tile_set.hpp"

namespace rumika {
namespace {

void addRuns(ReadingRecord& reading, TileCode start, int count) {
  reading.juntu_hantei_haiarray[start] += count;
  reading.juntucount += count;
}

void addTriplets(ReadingRecord& reading, TileCode code, int count) {
  reading.anko_hantei_haiarray[code] += count;
  reading.ankocount += count;
}

bool hasFourSets(const ReadingRecord& reading) {
  return reading.juntucount + reading.ankocount == 4;
}

/// Starts a reading that has the melds as its only sets.
void beginReading(RulesEngine& engine) {
  engine.juntu_hantei_haiarray = engine.anko_hantei_haiarray = {};
  engine.juntucount = engine.ankocount = 0;
  for (int slot = 0; slot < meldSlotCount; ++slot) {
    const MeldKind kind = engine.furostarray[slot];
    if (kind == MeldKind::chi) {
      addRuns(engine, engine.meldTile(slot), 1);
    } else if (kind != MeldKind::none) {
      addTriplets(engine, engine.meldTile(slot), 1);
    }
  }
}

/// Begins a reading for each possible pair, lowest first, and hands `readSets` the other concealed tiles.
template <typename ReadSets>
void forEachPair(RulesEngine& engine, ReadSets readSets) {
  for (TileSet pairs = possiblePairs(engine.all_te34_mochi_haiarray); !pairs.empty();) {
    const TileCode pair = pairs.takeLowest();
    TileCounts rest = engine.all_te34_mochi_haiarray;
    rest[pair] -= 2;
    beginReading(engine);
    engine.atamanopai = pair;
    readSets(rest);
  }
}

enum class Prefer { runs, triplets };

/// One pass upwards that never goes back on a choice: up to three runs at each tile, and a triplet where
/// exactly three are left.
void scan(RulesEngine& engine, TileCounts& rest, Prefer preference) {
  const auto takeTriplet = [&](TileCode code) {
    if (rest[code] != 3) return;
    rest[code] = 0;
    addTriplets(engine, code, 1);
  };
  for (TileCode code = 1; !hasFourSets(engine); ++code) {
    if (code > tile::kinds) return;
    if (rest[code] == 0) continue;
    if (preference == Prefer::triplets) takeTriplet(code);
    for (int taken = 0; taken < 3 && takeRun(rest, code); ++taken) addRuns(engine, code, 1);
    if (preference == Prefer::runs) takeTriplet(code);
    if (rest[code] != 0) return;
  }
  engine.yaku_judgefunc();
}

/// Judges every way of making sets of the tiles from `code` upwards. The lowest of them either has a triplet
/// or not, and each of its other copies starts a run.
void search(RulesEngine& engine, TileCounts& rest, TileCode code) {
  while (code <= tile::kinds && rest[code] == 0) ++code;
  if (code > tile::kinds) {
    if (hasFourSets(engine)) engine.yaku_judgefunc();
    return;
  }
  for (const int triplets : {0, 1}) {
    const int runs = rest[code] - 3 * triplets;
    if (runs < 0) return;
    if (runs > 0 && (!tile::runStarts.has(code) || rest[code + 1] < runs || rest[code + 2] < runs)) continue;
    const auto take = [&](int sign) {
      addTriplets(engine, code, sign * triplets);
      addRuns(engine, code, sign * runs);
      if (runs == 0) return;
      rest[code + 1] -= sign * runs;
      rest[code + 2] -= sign * runs;
    };
    take(+1);
    search(engine, rest, code + 1);
    take(-1);
  }
}

}  // namespace

void RulesEngine::Agari_chietoi_judgefunc() {
  if (!isSevenPairs(all_te34_mochi_haiarray)) return;
  beginReading(*this);
  yaku_chietoi_judgefunc();
}

void RulesEngine::Agari_kokushi_judgefunc() {
  if (!isThirteenOrphans(all_te34_mochi_haiarray)) return;
  beginReading(*this);
  yaku_judgefunc();
}

void RulesEngine::Agari_jk_judgefunc() {
  forEachPair(*this, [this](TileCounts& rest) { scan(*this, rest, Prefer::runs); });
}

void RulesEngine::Agari_kj_judgefunc() {
  forEachPair(*this, [this](TileCounts& rest) { scan(*this, rest, Prefer::triplets); });
}

void RulesEngine::judgeRemainingReadings() {
  // The search meets the scans' readings again, which is harmless: no reading beats itself.
  forEachPair(*this, [this](TileCounts& rest) { search(*this, rest, 1); });
}

}  // namespace rumika
