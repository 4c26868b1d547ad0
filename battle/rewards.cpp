#include <algorithm>

#include "battle/chance.hpp"
#include "core/game_root.hpp"

namespace rumika {
namespace {

/// The score that each of the ranks 1 to 4 must exceed.
constexpr std::array rankScores{200, 120, 80, 40};

/// By rank.
constexpr std::array<ChanceTable<CapsulePair>, 5> capsuleChances{{
    {{{percent(50), {3, 2}}, {percent(50), {2, 1}}, {otherwise, {1, 1}}}},
    {{{percent(25), {2, 2}}, {percent(30), {2, 1}}, {percent(30), {2, 1}}, {otherwise, {1, 1}}}},
    {{{percent(10), {2, 2}}, {percent(30), {2, 1}}, {percent(40), {1, 1}}, {otherwise, {1, 0}}}},
    {{{percent(5), {2, 1}}, {percent(30), {1, 1}}, {otherwise, {1, 0}}}},
    {{{percent(5), {1, 1}}, {percent(30), {1, 1}}, {otherwise, {1, 0}}}},
}};

/// Of the test that cuts the capsules of a lost battle down to the least.
constexpr int lossThreshold = 25;

/// What an outcome pays. Each base is raised by a roll, and multiplied by its factor and the opponent's
/// number.
struct PayRate {
  int experienceBase;
  int experienceFactor;
  int scorePerLevel;  ///< The score that is worth a whole level's experience on top.
  int currencyBase;
  int currencyFactor;
};

constexpr PayRate winRate{6, 2, 120, 3, 20};
constexpr PayRate drawRate{2, 1, 300, 1, 5};
constexpr PayRate lossRate{2, 1, 500, 1, 3};

struct Bonus {
  int experience = 0;
  int currency = 0;
};

// clang-format off
/// For clearing a story stage the first time, a row for each chapter; its last episode has no battle.
constexpr std::array<Bonus, storyStageCount> firstClearBonuses{{
    {  15,  100}, {  40,  150}, {  80,  200}, {},
    { 120,  300}, { 180,  420}, { 240,  540}, {},
    { 360,  720}, { 420,  800}, { 500,  960}, {},
    {2000, 1200}, {3000, 1800}, {5000, 2400}, {},
}};
// clang-format on

constexpr int overkillScore(int overkill) {
  if (overkill == 0) return 40;
  return overkill >= 5000 ? 50 : overkill >= 3000 ? 20 : overkill >= 1000 ? 10 : 0;
}

int battleScore(const GameRoot& root) {
  const int laterHands = root.taikyokukeikacount;
  int score = 30;
  score += root.yakumandoneflug ? 100 : 0;
  score += laterHands < 4 ? 30 : laterHands > 15 ? 40 : 50;
  score += root.skilldonecount == 0 ? 30 : root.skilldonecount <= 2 ? 20 : 0;
  if (root.syoubukekka == BattleOutcome::lost) return score / 6;
  if (root.syoubukekka == BattleOutcome::drawn) return score;

  // Two thirds of the score, and the share of her hit points that the heroine has kept.
  score += overkillScore(root.overkillcount);
  return score * (2 * root.ruamaxHP + 3 * root.ruaHP) / (3 * root.ruamaxHP);
}

int rankOf(int score, OpponentId opponent) {
  const auto missed =
      std::count_if(rankScores.begin(), rankScores.end(), [=](int bar) { return score <= bar; });
  return std::max(static_cast<int>(missed) + 1, opponent == OpponentId::yumcha ? 2 : 1);
}

/// A capsule for which there is no free slot is not shown either.
void payCapsules(GameRoot& root) {
  CapsulePair capsules = rollOn(capsuleChances[root.rankBATTLE - 1], root.random);
  if (root.syoubukekka == BattleOutcome::lost && root.random.percentBelow(lossThreshold)) capsules = {1, 0};
  const int freeSlots = static_cast<int>(root.haveGACHAarray.size()) - root.gachakazoerufunc();
  root.getGACHA1 = freeSlots >= 1 ? capsules.first : 0;
  root.getGACHA2 = freeSlots >= 2 ? capsules.second : 0;
  root.getgachafunc(root.getGACHA1);
  root.getgachafunc(root.getGACHA2);
}

void rollGains(GameRoot& root, int score) {
  const BattleOutcome outcome = root.syoubukekka;
  const PayRate& rate = outcome == BattleOutcome::won    ? winRate
                        : outcome == BattleOutcome::lost ? lossRate
                                                         : drawRate;
  const int opponent = numberOf(root.taisenTEKI);
  const int laterHands = root.taikyokukeikacount;
  root.getEXP =
      (rate.experienceBase + root.random.roll(root.ruaLV)) * rate.experienceFactor * opponent * laterHands +
      root.experienceNeeded() * score / rate.scorePerLevel;
  root.getZUK = (rate.currencyBase + root.random.roll(laterHands)) * rate.currencyFactor * opponent;
}

void countBattle(GameRoot& root) {
  if (root.inTutorial()) return;
  const int entry = numberOf(root.taisenTEKI) - 1;
  addCapped(root.BATTLEcountarray[entry]);
  if (root.syoubukekka == BattleOutcome::won) addCapped(root.wincountarray[entry]);
  if (root.syoubukekka == BattleOutcome::lost) addCapped(root.losecountarray[entry]);
}

void clearStoryStage(GameRoot& root) {
  root.storyclearcount = root.storyselected;
  root.firstBATTLEflug = true;
  const Bonus& bonus = firstClearBonuses[root.storyselected - 1];
  root.getEXP += bonus.experience;
  root.getZUK += bonus.currency;
}

}  // namespace

void GameRoot::BATTLEhousyuufunc() {
  OUGInonefunc();
  const int score = battleScore(*this);
  rankBATTLE = rankOf(score, taisenTEKI);
  payCapsules(*this);
  rollGains(*this, score);
  countBattle(*this);
  if (syoubukekka == BattleOutcome::won && storyclearcount < storyselected) clearStoryStage(*this);
  // However it ends, the first battle after the tutorial is worth exactly one level.
  if (ruaLV == 1) getEXP = experienceNeeded();

  addCapped(EXPcount, getEXP);
  addCapped(ZUKcount, getZUK);
  savefunc();
}

}  // namespace rumika
