/*
 * Draws the queue of pick sizes for a new hand. TUMOLVsetfunc first moves the quota level on from
 * the last hand, then syokinormasetfunc rolls sizes from that level's table until they add up to a
 * full hand. Both read state that the last hand left behind, such as tempaiflag and TEKIskill, so
 * they must run before it is cleared.
 */
#include <algorithm>

#include "battle/chance.hpp"
#include "battle/charges.hpp"
#include "battle/pending_pick.hpp"
#include "battle/tutorial_script.hpp"

namespace rumika {
namespace {

constexpr int firstQuota = 2;
constexpr int hardestLevel = 4;
constexpr int allOnesLevel = 5;
constexpr int harderQuotasLevels = 2;

constexpr ChanceTable<int> sizes(int one, int three, int threeAgain, int four) {
  // Each test sees only what the ones before let through: with sizes(3, 4, 8, 32), a 1 comes in
  // 1/3 of rolls, and the first 3 in 1/4 of the other 2/3, which is 1/6.
  return {{{oneIn(one), 1}, {oneIn(three), 3}, {oneIn(threeAgain), 3}, {oneIn(four), 4}, {otherwise, 2}}};
}

/// The size of a pick, by quota level.
constexpr std::array<ChanceTable<int>, 6> sizeChances{sizes(3, 4, 8, 32), sizes(3, 4, 8, 24),
                                                      sizes(4, 3, 6, 16), sizes(4, 3, 5, 12),
                                                      sizes(5, 2, 4, 8),  {{{otherwise, 1}}}};

// A threshold of 70 gives the first outcome 69 times in 100.
constexpr ChanceTable<int> either(int threshold, int below, int above) {
  return {{{percent(threshold), below}, {otherwise, above}}};
}

/// The next quota level: a row for each level from 0, a column for each of the opponents 1 to 4.
using LevelChances = std::array<std::array<ChanceTable<int>, 4>, hardestLevel + 1>;

constexpr LevelChances afterNotReady{{
    {either(50, 0, 0), either(50, 1, 1), either(70, 1, 0), either(50, 0, 1)},
    {either(70, 1, 0), either(60, 1, 0), either(40, 1, 0), either(80, 1, 0)},
    {either(70, 2, 1), either(60, 2, 1), either(40, 2, 1), either(80, 2, 3)},
    {either(70, 3, 2), either(60, 4, 2), either(40, 3, 2), either(80, 3, 4)},
    {either(70, 4, 3), either(60, 0, 1), either(60, 1, 0), either(20, 0, 1)},
}};

constexpr LevelChances afterReady{{
    {either(50, 1, 2), either(50, 1, 2), either(40, 1, 2), either(50, 1, 2)},
    {either(70, 2, 3), either(50, 2, 3), either(40, 1, 2), either(50, 3, 2)},
    {either(70, 1, 3), either(50, 3, 2), either(40, 2, 3), either(50, 3, 4)},
    {either(20, 3, 2), either(50, 4, 2), either(40, 3, 4), either(50, 3, 4)},
    {either(40, 0, 1), either(50, 3, 2), either(40, 4, 3), either(30, 0, 4)},
}};

/// Only the first opponent eases off after a hand of ones; against the others it counts as the hardest.
constexpr ChanceTable<int> firstOpponentAfterOnes = either(50, 1, 2);

ChanceTable<int> withoutFours(ChanceTable<int> table) {
  for (Chance<int>& chance : table) {
    // The last row of a table made by sizes is the 2 that needs no roll, so a 4 turns into a 2.
    // The table of ones has no 4 and stays as it is.
    if (chance.outcome == 4) chance = table.back();
  }
  return table;
}

}  // namespace

void GameRoot::syokinormasetfunc() {
  // Has to come first, as the level picks the table below.
  TUMOLVsetfunc();
  const bool yakumanStage = RUAskillset[PlayerSkillKind::yakumanStage] > 0;
  const ChanceTable<int> chances =
      yakumanStage ? withoutFours(sizeChances[normalevel]) : sizeChances[normalevel];

  tumonorma.clear();
  for (int left = fullHand, size = firstQuota; left > 0; size = rollOn(chances, random)) {
    // A size that no longer fits is rolled again: with one tile left, 2, 3 and 4 are passed over
    // until a 1 comes. Each table therefore needs a 1, or this could go on forever.
    if (size > left) continue;
    tumonorma.push_back(size);
    left -= size;
  }
  tutorial::rigQuotas(*this);
  closeQuotaQueue(*this);
}

void GameRoot::TUMOLVsetfunc() {
  if (taisenTEKI == OpponentId::yumcha && normalevel == allOnesLevel) {
    normalevel = rollOn(firstOpponentAfterOnes, random);
  }
  // A level of 1 or 2 rolled just above moves on once more here. Against the other opponents,
  // level 5 skips this step and is cut to 4 at the end.
  if (!inTutorial() && normalevel <= hardestLevel) {
    const LevelChances& chances = tempaiflag ? afterReady : afterNotReady;
    // Columns start at opponent 1, so an opponent numbered 0 must not get this far.
    normalevel = rollOn(chances[normalevel][numberOf(taisenTEKI) - 1], random);
  }
  if (TEKIskill[EnemySkillKind::harderQuotas] > 0) normalevel += harderQuotasLevels;
  // The cap keeps harder quotas from reaching the table of ones: level 3 plus 2 gives 5, cut to 4.
  // Just the quotaOne charge ends at 5.
  normalevel =
      spendCharge(*this, PlayerSkillKind::quotaOne) ? allOnesLevel : std::min(normalevel, hardestLevel);
}

}  // namespace rumika
