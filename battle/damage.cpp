/*
 * Settles a finished hand in two parts: afterAGARIfunc books the yaku, saves and starts the
 * animation, while damagesetfunc takes the damage off one side's hit points and shows it. Hit
 * points may fall below zero here, because nextturnset reads the opponent's excess as overkill
 * before it sets them to 0.
 */
#include "battle/battle_screen.hpp"
#include "battle/charges.hpp"
#include "boards/last_tumo_scene.hpp"  // IWYU pragma: keep

namespace rumika {
namespace {

constexpr int damagePerShanten = 100;

constexpr int repeatBonus(int repeats) {
  // Seven repeats add 700, the eighth jumps to 12000.
  return repeats >= 8 ? 12000 : repeats * 100;
}

int winDamage(GameRoot& root) {
  int damage = root.getpoint_kettei;
  // The repeat bonus stays outside both skills: 8000 halved, with two repeats, gives 4000 + 200.
  if (root.TEKIskill[EnemySkillKind::halveDamage] > 0) damage /= 2;
  if (spendCharge(root, PlayerSkillKind::doubleAttack)) damage *= 2;
  return damage + repeatBonus(root.honbanum);
}

int notReadyDamage(GameRoot& root) {
  root.syantensuu_judgefunc();
  // The charge is spent even when the damage would have been 0.
  return spendCharge(root, PlayerSkillKind::fullGuard) ? 0 : root.kettei_syantensuu * damagePerShanten;
}

}  // namespace

void GameRoot::afterAGARIfunc() {
  if (!chomboflug) {
    for (int yaku = 0; yaku < yakuCount; ++yaku) {
      addCapped(yakuflag_rirekiarray[yaku], yakuflag_ketteiarray[yaku]);
    }
  }
  savefunc();
  rest(lasttumodis);
  battleANIMEfunc(chomboflug ? AnimStepCode::penalty : AnimStepCode::announceAttack);
}

void GameRoot::damagesetfunc(Attacker attacker) {
  if (attacker == Attacker::heroine) {
    damagecount = winDamage(*this);
    tekiHP -= damagecount;
    battleview.SDensyutu.battledamagedisfunc(Fighter::opponent, damagecount);
  } else {
    damagecount = notReadyDamage(*this);
    ruaHP -= damagecount;
    battleview.SDensyutu.battledamagedisfunc(Fighter::heroine, damagecount);
  }
}

}  // namespace rumika
