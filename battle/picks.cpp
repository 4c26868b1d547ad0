/*
 * Takes the tiles of a finished chain from the stage into the hand, or lets go of a chain that is
 * given up. A commit first adds the tiles to the counts, then goes through the steps of TakeStep:
 * the tiles fly, the hand is sorted and the stage refilled, and the turn goes on. The counts are
 * the source for the hand in order, so they have to be right before it is rebuilt.
 */
#include <algorithm>

#include "battle/battle_screen.hpp"

namespace rumika {
namespace {

/// The three suits, then the winds, then the dragons.
constexpr std::array<TileCode, tile::kinds> handOrder{1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13,
                                                      14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26,
                                                      27, 28, 29, 31, 32, 33, 34, 10, 20, 30};

void commitChain(GameRoot& root) {
  root.swait = false;
  // Links are counted from 1, so a chain of three reads entries 1 to 3 and leaves entry 0 out.
  for (int link = 1; link <= root.selectablecount; ++link) ++root.allmochihaiarray[root.selecthaiarray[link]];
  root.yakuhaisyutokufunc(TakeStep::fly);
}

void dropChain(GameRoot& root) {
  root.selecnowcount = 0;
  root.selecthaiarray = {};
  root.stagehaistatesarray = {};
  root.lastselectcountdisfunc();
  turnStageFaceUp(root);
}

void flyToHand(GameRoot& root) {
  for (int cell = 0; cell < GameRoot::stageCells; ++cell) {
    // Every cell is told to play one animation or the other; just the picked ones count towards
    // the hand's total.
    if (root.stagehaistatesarray[cell] == StageCellState::picked) {
      stageGrid(root).normalketteifuncfunc(cell);
      ++root.tlimitcount;
    } else {
      stageGrid(root).normalblankfuncfunc(cell);
    }
  }
  // Comes after the loop, so that the queue advances once for the whole pick, with the total
  // already raised.
  root.nexttumoset(QuotaStep::advance);
  start(root.paistage.tumomove);
  rest(root.battleview.nextnormadis);
}

void sortAndRefill(GameRoot& root) {
  root.mochihaiseirtifunc();
  root.mtihaidisplayfunc();
  root.paistage.ps.playFrom("p1");
  root.fallstartfunc();
}

}  // namespace

void GameRoot::haipaihanasifunc(ChainEnd end) {
  if (end == ChainEnd::commit) {
    commitChain(*this);
  } else {
    dropChain(*this);
  }
}

void GameRoot::yakuhaisyutokufunc(TakeStep step) {
  switch (step) {
    case TakeStep::fly:
      return flyToHand(*this);
    case TakeStep::sortAndRefill:
      return sortAndRefill(*this);
    case TakeStep::finish:
      return nextturnfunc();
  }
}

void GameRoot::nextturnfunc() {
  turnStageFaceUp(*this);
  battleANIMEfunc(AnimStepCode::continueTurn);
}

// Rebuilds the slots from the counts: one 9, two 11s and one 10 become 9, 11, 11, 10, and the rest
// stay empty.
void GameRoot::mochihaiseirtifunc() {
  copymochipaiwojsfunc();
  mochihaiarray.fill(tile::emptySlot);
  auto slot = mochihaiarray.begin();
  // fill_n checks no bounds, so the counts together must not exceed the number of slots.
  for (const TileCode kind : handOrder) slot = std::fill_n(slot, jsmochihaiarray[kind], kind);
}

void GameRoot::mtihaidisplayfunc() {
  paistage.mochipais.mpai.mochipairewritefunc();
  paistage.mochipais.playFrom("in");
  paistage.mochipaikanrewritefunc();
}

void GameRoot::lastselectcountdisfunc() {
  paistage.normadisw.win.selectnowdis.show(selecnowcount);
}

}  // namespace rumika
