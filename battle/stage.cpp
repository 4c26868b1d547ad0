/*
 * Deals the stage and the dora out of a shared pool of tile copies, and refills the holes that a
 * pick leaves. Refilling goes in passes: picked cells become emptied ones, a tile slides down from
 * the cell above or is drawn for the top row, and the drop animation plays on. A pass may leave
 * holes behind, so the stage is complete only once fallloopjudgefunc finds every cell normal.
 */
#include <algorithm>

#include "battle/battle_screen.hpp"
#include "battle/charges.hpp"
#include "battle/tile_pool.hpp"
#include "battle/tutorial_script.hpp"

namespace rumika {
namespace {

constexpr int doraCount = 4;
constexpr std::array<TileCode, 4> uraDora{23, tile::green, tile::red, tile::east};

/// By the copies left of a kind, the threshold of the test that turns it down. It spreads the draws over
/// the kinds that have not been seen yet.
constexpr std::array refusalThresholds{0, 20, 25, 20};

constexpr int refillPassStart = 3;

void deal(GameRoot& root, TileCode highestOnStage) {
  root.allhaiarray.fill(copiesOfEachKind);
  root.stagehaistatesarray = {};
  for (TileCode& cell : root.stagehaiarray) {
    cell = takeFromPool(root.allhaiarray, highestOnStage, root.random);
  }
  for (TileCode& dora : root.doranum) dora = takeFromPool(root.allhaiarray, tile::kinds, root.random);
  std::copy(uraDora.begin(), uraDora.end(), root.doranum.begin() + doraCount);
}

void dropInto(GameRoot& root, int cell, TileCode code) {
  root.stagehaiarray[cell] = code;
  root.stagehaistatesarray[cell] = StageCellState::normal;
  root.stagepaiwritefunc(cell);
  stageGrid(root).normaldropfuncfunc(cell);
}

}  // namespace

void GameRoot::jaipaifunc() {
  deal(*this, tile::kinds);
  // This deal starts again from a full pool, so nothing of the first one survives. The script
  // comes last because either deal would overwrite its stage and dora.
  if (spendCharge(*this, PlayerSkillKind::yakumanStage)) deal(*this, tile::white);
  tutorial::rigDeal(*this);
}

TileCode GameRoot::pannelnewnumberfunc() {
  while (true) {
    const TileCode kind = chooseFromPool(allhaiarray, tile::west, random);
    if (!isTile(kind)) return tile::none;
    const int copies = allhaiarray[kind];
    // A full set of four copies is always accepted. With two left the test uses 25, and a refusal
    // rolls for a new kind.
    if (copies < copiesOfEachKind && random.percentBelow(refusalThresholds[copies])) continue;
    --allhaiarray[kind];
    return kind;
  }
}

// The scan runs upwards and so follows each hole to the top: a pass fills one hole in every column.
void GameRoot::fallstartfunc() {
  for (int cell = 0; cell < stageCells; ++cell) {
    if (stagehaistatesarray[cell] != StageCellState::picked) continue;
    stagehaistatesarray[cell] = StageCellState::emptied;
    stageGrid(*this).normalnothingfuncfunc(cell);
  }
  // Of two holes one above the other, the lower finds no normal tile above it and waits for the
  // next pass, while the upper is filled now.
  for (int cell = stageCells - 1; cell >= 0; --cell) {
    if (stagehaistatesarray[cell] != StageCellState::emptied) continue;
    const int above = cell - stageSide;
    if (above < 0) {
      const TileCode drawn = pannelnewnumberfunc();
      // With the pool exhausted the cell still becomes normal, though it holds no tile, so the
      // test for a complete stage can succeed.
      dropInto(*this, cell, isTile(drawn) ? drawn : tile::emptyCell);
    } else if (stagehaistatesarray[above] == StageCellState::normal) {
      dropInto(*this, cell, stagehaiarray[above]);
      stagehaistatesarray[above] = StageCellState::emptied;
    }
  }
  stageGrid(*this).fallact.playFrom(refillPassStart);
}

bool GameRoot::fallloopjudgefunc() const {
  return std::all_of(stagehaistatesarray.begin(), stagehaistatesarray.end(),
                     [](StageCellState state) { return state == StageCellState::normal; });
}

void GameRoot::stagepaiwritefunc(int cell) {
  stageGrid(*this).stagepairewritefunc(cell);
}

void GameRoot::doraacthanteifunc() {
  for (int cell = 0; cell < stageCells; ++cell) {
    if (isDora(stagehaiarray[cell])) stageGrid(*this).doraactionfunc(cell);
  }
}

TileCode GameRoot::doradisfunc(TileCode dora) {
  if (dora == tile::east) return tile::north;
  if (dora == tile::white) return tile::red;
  if (dora == tile::green || dora == tile::red) return dora - 10;
  // Within a suit the indicator is one lower and wraps round: 23 gives 22, and 21 gives 29.
  return dora % 10 == 1 ? dora + 8 : dora - 1;
}

}  // namespace rumika
