/*
 * Links the battle's animations with its turn logic, in both directions. battleANIMEfunc() takes a
 * step and sets the poses and buttons that go with it, while BattleAnimeEndfunc() takes the
 * animation that has just ended and picks what follows. That may be another pose, the next stage
 * of the turn, or a presentation whose own end comes back here.
 */
#include "battle/battle_screen.hpp"
#include "battle/tutorial_script.hpp"
#include "boards/last_tumo_scene.hpp"

namespace rumika {

void GameRoot::battleANIMEfunc(AnimStepCode step) {
  switch (step) {
    case AnimStepCode::standAtEase:
      return poseBoth(*this, "normal");
    case AnimStepCode::takeStance:
      return poseBoth(*this, "Bstart");
    // Changes no pose and goes straight on with the turn.
    case AnimStepCode::continueTurn:
      return TUMOgonexttaikifunc(TurnStepCode::afterPick);
    case AnimStepCode::announceAttack:
      poseHeroine(*this, "kougeki1");
      // Closes every button, the one that leaves included, while the attack is played.
      return allbtnnonefunc();
    case AnimStepCode::attack:
      poseHeroine(*this, "kougeki2");
      return allbtnnonefunc();
    case AnimStepCode::opponentBlowLands:
      // Must come before the pose, which depends on `damagecount`: 0 gives "guard", anything else
      // "kurau".
      damagesetfunc(Attacker::opponent);
      return poseHeroine(*this, damagecount == 0 ? "guard" : "kurau");
    case AnimStepCode::heroineBlowLands:
      return poseOpponent(*this, "kurau");
    case AnimStepCode::stalemate:
      allbtnnonefunc();
      poseOpponent(*this, "normal");
      return poseHeroine(*this, "koutyaku");
    case AnimStepCode::yakumanCutin:
      yakumandoneflug = true;
      return start(YAKUMANENSYUTU);
    case AnimStepCode::penalty:
      return poseHeroine(*this, "chombo");
  }
}

void GameRoot::BattleAnimeEndfunc(AnimEndCode ended) {
  switch (ended) {
    case AnimEndCode::powerUp:
      // In the tutorial the script decides what comes next, in place of the usual skill chance.
      return inTutorial() ? tutorial::afterPowerUp(*this) : TUMOgonexttaikifunc(TurnStepCode::skillChance);
    case AnimEndCode::readyCaption:
      // The tile at the front of `tekisutepaipai` decides between the ron cut-in and the last-draw
      // scene.
      return ronpai_judgefunc(tekisutepaipai.front()) ? start(ronactdis) : lasttumodis.playFrom("s2");
    case AnimEndCode::notReadyCaption:
      // The turn does not move on here, only the opponent's pose changes.
      return poseOpponent(*this, "kougeki");
    case AnimEndCode::stance:
      return poseBoth(*this, "Fpose");
    case AnimEndCode::attack:
    case AnimEndCode::stalemate:
      // An exchange of blows and a stalemate end alike: both figures return to their stance before
      // the next turn is set up.
      poseBoth(*this, "Fpose");
      return nextturnset();
    case AnimEndCode::skillCutin:
      return skillSKstartfunc();
    case AnimEndCode::activationBanner:
      // A rule of the tutorial: the lesson's banner keeps the turn closed, and the discard opens it again.
      if (atTutorialStep(TutorialStep::discardMove)) return tutorialdis.stopAt("s12");
      return TUMOgonexttaikifunc(TurnStepCode::waitForDraw);
    case AnimEndCode::yakumanCutin:
      return shutterensyutu.playFrom("YAKUpoint");
    case AnimEndCode::riichi:
      return;  // The pick has gone on meanwhile.
  }
}

}  // namespace rumika
