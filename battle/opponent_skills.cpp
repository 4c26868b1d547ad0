/*
 * Runs the opponent's skills from the draw to their end. skillSKchusenfunc decides from a score
 * whether a skill fires and adds its turns to TEKIskill; skillSKstartfunc then brings it into
 * effect on the stage and the boards, and skillkeikafunc wears the turns down. A seal held by the
 * player stops a skill at either of the first two steps and wipes out running ones at the third.
 */
#include <algorithm>

#include "battle/battle_screen.hpp"
#include "battle/charges.hpp"

namespace rumika {
namespace {

constexpr int certainScore = 99;
constexpr int paidSkillThreshold = 40;
constexpr int tutorialSkillTurns = 2;
constexpr int recoveryStep = 100;
constexpr int mostRecoverySteps = 3;

/// What a gauge of at least `gauge` buys, and what it gives for nothing.
struct SkillGrade {
  int gauge;
  EnemySkillKind paid;
  EnemySkillKind free;
  int mostTurns;
};

// Must stay in falling order of gauge, since the first row that the gauge reaches is taken. The
// row for 0 makes sure that a gauge of 0 or more finds one.
constexpr std::array<SkillGrade, 5> skillGrades{{
    {8000, EnemySkillKind::blind, EnemySkillKind::harderQuotas, 7},
    {6000, EnemySkillKind::blind, EnemySkillKind::harderQuotas, 6},
    {4000, EnemySkillKind::blind, EnemySkillKind::halveDamage, 5},
    {2000, EnemySkillKind::harderQuotas, EnemySkillKind::halveDamage, 4},
    {0, EnemySkillKind::harderQuotas, EnemySkillKind::blind, 2},
}};

bool skillFires(GameRoot& root, int score) {
  if (score == 0 || root.RUAskillset[PlayerSkillKind::seal] > 0) return false;
  if (root.inTutorial()) return score >= certainScore && root.ruaLV >= specialMoveLevel;
  // A roll runs from 1 to 100, so a score of 30 fires 30 times in 100, and 99 or more fires
  // without a roll.
  return score >= certainScore || root.random.roll(100) <= score;
}

void grantSkill(GameRoot& root, int bonusTurns) {
  const SkillGrade& grade = *std::find_if(skillGrades.begin(), skillGrades.end(), [&](const SkillGrade& row) {
    return root.tekiSKILLP >= row.gauge;
  });
  // A gauge of 5000 lands on the 4000 row: paid, it buys blind and leaves 1000; free, it gives
  // halveDamage and stays at 5000.
  const bool paid = root.random.percentBelow(paidSkillThreshold);
  // The lowest grade takes whatever the gauge holds.
  if (paid) root.tekiSKILLP = grade.gauge > 0 ? root.tekiSKILLP - grade.gauge : 0;
  int& turns = root.TEKIskill[paid ? grade.paid : grade.free];
  // Turns are added to those still running, so a repeated skill lasts longer instead of starting
  // over.
  turns += root.random.roll(grade.mostTurns);
  turns += root.random.roll(bonusTurns);
}

}  // namespace

void GameRoot::skillSKchusenfunc(int chanceScore) {
  if (!skillFires(*this, chanceScore)) {
    // With no skill to present, the turn has to be handed on from here.
    TUMOgonexttaikifunc(TurnStepCode::waitForDraw);
    return;
  }
  const int bonusTurns = chanceScore > certainScore ? random.below(2) : 0;
  battleview.skillANIME.skillhatudouANIMEfunc();
  if (inTutorial()) {
    TEKIskill[EnemySkillKind::halveDamage] += tutorialSkillTurns;
  } else {
    grantSkill(*this, bonusTurns);
  }
}

void GameRoot::skillSKstartfunc() {
  if (RUAskillset[PlayerSkillKind::seal] == 0) {
    start(battleview.ougihatudoudis);
    stageGrid(*this).mekakushifunc(TEKIskill[EnemySkillKind::blind] > 0 ? mekakushiLINE : 0);
  } else if (!battleview.ougihatudoudis.isPlaying()) {
    // A seal armed during the cut-in has its own banner give the turn back; without one, nothing would.
    TUMOgonexttaikifunc(TurnStepCode::waitForDraw);
  }
  skillboarddisplayfunc();
}

void GameRoot::skillkeikafunc() {
  // The seal goes first, so the countdown below finds nothing left to wear down.
  if (spendCharge(*this, PlayerSkillKind::seal)) TEKIskill = {};
  if (spendCharge(*this, PlayerSkillKind::recovery)) ruaHP += random.roll(mostRecoverySteps) * recoveryStep;
  for (int& turns : TEKIskill) turns = std::max(turns - 1, 0);
  // Checked after the countdown, so a blind on its last turn is lifted in this same call.
  if (TEKIskill[EnemySkillKind::blind] == 0) liftBlinds(*this);
  tekiSKILLP = std::min(tekiSKILLP, maxSkillPoints);
  skillboarddisplayfunc();
  OUGIboarddisplayfunc();
}

void GameRoot::skillboarddisplayfunc() {
  showOnBoards(battleview.tekiskill, TEKIskill);
}

}  // namespace rumika
