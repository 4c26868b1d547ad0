/*
 * Describes a battle for the planner and rates hands, without changing the running game. The
 * constructor parts the held tiles into concealed and melded, and afterCall derives the position
 * that a call would lead to. Worth adds the two parts together again, in a rules engine of its
 * own, so they must always sum to the tiles held.
 */
#include "tools/sim/position.hpp"

#include <algorithm>

namespace rumika::sim {
namespace {

/// By the number of waits, about how often in a hundred the last draw is won.
constexpr std::array hitRates{0, 30, 65, 90};

}  // namespace

Position::Position(const GameRoot& root)
    : table(root),
      melds(root),
      stage(root.stagehaiarray),
      quotas(root.tumonorma.begin(),
             std::find(root.tumonorma.begin(), root.tumonorma.end(), GameRoot::noQuota)),
      closed(root.menzenable),
      affordsRiichi(root.reachkaketa || root.ruaSKILLP >= riichiCost) {
  SeededRandom unused(0);
  // The engine does the parting: given the melds and all held tiles, it fills jsmochihaiarray with
  // the concealed ones, and the difference is what lies in melds.
  RulesEngine hand(unused);
  static_cast<MeldSlots&>(hand) = melds;
  hand.allmochihaiarray = root.allmochihaiarray;
  hand.copymochipaiwojsfunc();
  concealed = hand.jsmochihaiarray;
  for (TileCode kind = 1; kind <= tile::kinds; ++kind) {
    melded[kind] = root.allmochihaiarray[kind] - concealed[kind];
  }

  if (root.TEKIskill[EnemySkillKind::blind] > 0 && root.mekakushiLINE > 0) {
    // Covered cells become tile::none, so the planner does not count on tiles that the player
    // cannot see.
    std::fill_n(&stage[root.mekakushiLINE * GameRoot::stageSide], GameRoot::stageSide, tile::none);
  }
}

Position Position::afterCall(MeldKind kind, ChiPlace place) const {
  Position after = *this;
  const TileCode discard = table.tekisutepaipai.front();
  const int slot = after.melds.furocount++;
  after.melds.furostarray[slot] = after.melds.furo_done_haiarray[discard] = kind;
  (kind == MeldKind::pon ? after.melds.ponasitapai : after.melds.chieasitapai)[slot] = discard;
  after.melds.chieastatespai[slot] = place;

  // The called tile joins the hand before the three leave it. For a pon with two held, the count
  // goes 2 + 1 - 3 = 0, and melded gains 3.
  ++after.concealed[discard];
  for (int link = 0; link < 3; ++link) {
    const TileCode code = after.melds.meldTile(slot) + (kind == MeldKind::chi ? link : 0);
    --after.concealed[code];
    ++after.melded[code];
  }
  // A call uses up one pick of the current quota. A quota that reaches 0 is removed, so the front
  // is again one with picks left; calling this with no quotas is not allowed.
  if (--after.quotas.front() == 0) after.quotas.erase(after.quotas.begin());
  after.closed = false;
  return after;
}

int Position::worth(const TileCounts& finalConcealed) const {
  // An engine of its own, so that thinking never draws on the game's chance.
  SeededRandom chance(0);
  RulesEngine hand(chance);
  static_cast<MeldSlots&>(hand) = melds;
  hand.ba_kaze = table.ba_kaze;
  hand.tonnnannba = table.tonnnannba;
  std::copy_n(table.doranum.begin(), melds.kanncount + 1, hand.doranum.begin());
  hand.menzenable = closed;
  hand.reachkaketa = closed && affordsRiichi;
  for (TileCode kind = 1; kind <= tile::kinds; ++kind) {
    hand.allmochihaiarray[kind] = finalConcealed[kind] + melded[kind];
  }

  hand.agaripai_judgefunc();
  int waits = 0;
  int points = 0;
  for (TileCode kind = 1; kind <= tile::kinds; ++kind) {
    // With four copies already held, no fifth can be drawn, so this is not counted as a wait.
    if (!hand.agaripai_kouhoaiarray[kind] || hand.allmochihaiarray[kind] >= 4) continue;
    ++waits;
    ++hand.allmochihaiarray[hand.lasttumo = kind];
    hand.agari_hanteifunc(JudgeLevel::full);
    // Dora alone do not make a win. Such a wait adds no points but still counts in waits, and so
    // lowers the average.
    if (hand.han_kettei_count > hand.doracountfunc()) points += hand.getpoint_kettei;
    --hand.allmochihaiarray[kind];
  }
  // Two waits worth 8000 and 0 average 4000, and 65 in a hundred of that is 2600. Three or more
  // waits share the last rate.
  return waits == 0 ? 0 : points / waits * hitRates[std::min(waits, 3)] / 100;
}

}  // namespace rumika::sim
