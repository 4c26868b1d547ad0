/*
 * Tests whether a hand is complete, finds the tiles that would complete it, and runs the steps
 * that score its readings. The concealed tiles are first copied to a working count, a tile may be
 * added there, and agari_judgefunc judges the result. Answers are left in the inherited records,
 * so even a shape test wipes the points of an earlier scoring.
 */
#include "rules/rules_engine.hpp"

#include <algorithm>

#include "rules/hand_shape.hpp"

namespace rumika {

void RulesEngine::var_init() {
  all_te34_mochi_haiarray = {};
  furo_done_haiarray = {};
  all_haiarray.fill(4);
  yakuflag_array = yakuflag_ketteiarray = {};
  furocount = han_count = getpoint_sagyou = getpoint_kettei = 0;
  agarisyougou = WinTitle::none;
}

void RulesEngine::copymochipaiwojsfunc() {
  jsmochihaiarray = allmochihaiarray;
  for (int slot = 0; slot < meldSlotCount; ++slot) {
    const MeldKind kind = furostarray[slot];
    const TileCode first = meldTile(slot);
    if (kind == MeldKind::chi) {
      // A chi called on the 5 of 4-5-6 has the 4 as its `first`, so one each of 4, 5 and 6 goes.
      for (TileCode code = first; code < first + 3; ++code) --jsmochihaiarray[code];
    } else if (kind != MeldKind::none) {
      jsmochihaiarray[first] -= isKan(kind) ? 4 : 3;
    }
  }
}

void RulesEngine::agari_hanteifunc(JudgeLevel level) {
  loadConcealedPart();
  agari_judgefunc(level);
}

void RulesEngine::agari_judgefunc(JudgeLevel level) {
  getpoint_kettei = han_kettei_count = hu_kettei_count = hu_count = 0;
  const auto emptySlots = std::count(furostarray.begin(), furostarray.end(), MeldKind::none);
  // A filled slot is one set, a kan included: with one pon, three slots are empty and 11 concealed
  // tiles are wanted.
  agariflag = isWinningShape(all_te34_mochi_haiarray, meldSlotCount - static_cast<int>(emptySlots));
  // The points are already zero here, but the yaku and title of the last full evaluation stay.
  if (level == JudgeLevel::shape) return;

  yakuflag_ketteiarray = {};
  agarisyougou = WinTitle::plain;
  if (!agariflag) return;

  // Of two readings that pay the same, the earlier one stays.
  Agari_chietoi_judgefunc();
  Agari_kokushi_judgefunc();
  Agari_jk_judgefunc();
  Agari_kj_judgefunc();
  judgeRemainingReadings();
  clearCoveredYaku();
}

bool RulesEngine::ronpai_judgefunc(TileCode discard) {
  clearWaits();
  // A marker leaves before it can index the counts, with `agariflag` and `lasttumo` as they were.
  if (!isTile(discard)) return false;
  loadConcealedPart();
  ++all_te34_mochi_haiarray[discard];
  lasttumo = discard;
  agari_judgefunc(JudgeLevel::shape);
  return agariflag;
}

void RulesEngine::agaripai_judgefunc() {
  clearWaits();
  loadConcealedPart();
  for (TileCode candidate = 1; candidate <= tile::kinds; ++candidate) {
    lasttumo = candidate;
    ++all_te34_mochi_haiarray[candidate];
    agari_judgefunc(JudgeLevel::shape);
    // Each candidate is tried on the same tiles, so the last one has to come off again.
    --all_te34_mochi_haiarray[candidate];
    agaripai_kouhoaiarray[candidate] = agariflag;
    tempaichk += agariflag;
  }
  tempaiflag = tempaichk > 0;
}

void RulesEngine::loadConcealedPart() {
  copymochipaiwojsfunc();
  all_te34_mochi_haiarray = jsmochihaiarray;
}

// `tempaiflag` is left alone: after ronpai_judgefunc it still holds what agaripai_judgefunc last
// found.
void RulesEngine::clearWaits() {
  tempaichk = 0;
  agaripai_kouhoaiarray = {};
}

}  // namespace rumika
