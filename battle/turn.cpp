/*
 * Leads a battle turn from the draw button to the opponent's discard. TUMOgonexttaikifunc sends
 * each step code to its handler, and the handlers split on whether the hand is full: a full hand
 * goes on to be judged, any other to the next pick. The front of tumonorma is the quota of the
 * coming pick, and it leaves the list only when nexttumoset advances. Discards are put in at the
 * front of their list, so the skill chance reads the newest three from index 0.
 */
#include "battle/battle_screen.hpp"
#include "battle/charges.hpp"
#include "battle/skill_chance.hpp"
#include "battle/tutorial_script.hpp"

namespace rumika {
namespace {

bool handIsFull(const GameRoot& root) {
  return root.tlimitcount >= GameRoot::fullHand;
}

/// Sends a full hand on its way: to the ron test and the last draw if it is ready, else to the opponent's
/// attack. Each caller puts away what it alone had up.
void judgeFullHand(GameRoot& root) {
  root.allbtnnonefunc();
  root.agaripai_judgefunc();
  if (root.tempaiflag) {
    root.lastTUMOsetfunc();
    root.paistage.ps.stopAt("none");
    poseHeroine(root, "tempai");
    root.battleview.sutepais.stopAt("normal");
  } else {
    poseOpponent(root, "noten");
    root.battleview.sutepais.stopAt("none");
  }
}

void waitForDraw(GameRoot& root) {
  BattleControlPanel& view = root.battleview;
  poseBoth(root, "Fpose");
  view.backbtn.turnOn(ButtonCaption::leave);
  view.tumobtn.turnOn(ButtonCaption::draw);
  // This turns the four call buttons off, so it has to come before the check that may offer a
  // call.
  root.nexttumoset(QuotaStep::prepare);
  root.kanablejudge(CallCheck::allCalls);
  view.showAutoButton();
  // The automatic press comes last, once the quota is ready, and is held back while a call is
  // possible so that the player can answer it.
  if (root.TUMOAUTOflag && !root.furoableflag) root.tumobtnpushfunc();
}

void continueTurn(GameRoot& root) {
  root.tekisutepaifunc();
  poseBoth(root, "kibari");
  root.skillkeikafunc();
  root.OUGIkeikafunc();
}

void afterCompletingPick(GameRoot& root) {
  root.tekisutepaifunc();
  root.kanablejudge(CallCheck::kansOnly);
  // With a kan on offer the judging waits. Pressing draw then declines it, since tumobtnpushfunc
  // sends a full hand to judgeFullHand.
  if (root.furoableflag) {
    root.battleview.tumobtn.turnOn(ButtonCaption::draw);
    return;
  }
  root.OUGInonefunc();
  root.paistage.ps.stopAt("none");
  judgeFullHand(root);
}

void afterCall(GameRoot& root) {
  if (handIsFull(root)) {
    rest(root.battleview.textpannel);
    root.paistage.ps.stopAt("none");
    judgeFullHand(root);
    // Not ready, the pop-up of the pick that the call cut short stays up through the opponent's blow.
    if (root.tempaiflag) rest(root.battleview.nextnormadis);
  } else {
    root.allbtnnonefunc();
    root.kanablejudge(CallCheck::kansOnly);
    root.battleview.tumobtn.turnOn(ButtonCaption::draw);
  }
}

void openPick(GameRoot& root) {
  turnOffPlayButtons(root);
  // This pops up nextnormadis and starts textpannel, so the lines that put the one away and move
  // the other on must follow it.
  root.nexttumoset(QuotaStep::prepare);
  root.swait = true;
  rest(root.battleview.nextnormadis);
  root.battleview.textpannel.playFrom("s1");
  root.paistage.ps.playFrom("p2");
  root.paistage.normadisw.playFrom("p1");
}

/// One of the tiles that the hand waits on and does not hold every copy of, or `tile::none`.
TileCode chooseWaitingTile(GameRoot& root) {
  root.agaripai_judgefunc();
  std::vector<TileCode> waits;
  for (TileCode kind = 1; kind <= tile::kinds; ++kind) {
    if (root.agaripai_kouhoaiarray[kind] && !root.holdsEveryCopy(kind)) {
      waits.push_back(kind);
    }
  }
  return waits.empty() ? tile::none : waits[root.random.index(static_cast<int>(waits.size()))];
}

TileCode chooseDiscard(GameRoot& root) {
  TileCode discard = tutorial::takeScriptedDiscard(root);
  // The hand is tested before the charge, so a charge is spent only on a full hand and when the
  // script names no tile. Without a waiting tile the discard is drawn as usual.
  if (!isTile(discard) && handIsFull(root) && spendCharge(root, PlayerSkillKind::forcedRon)) {
    discard = chooseWaitingTile(root);
  }
  return isTile(discard) ? discard : root.pannelnewnumberfunc();
}

}  // namespace

void GameRoot::TUMOgonexttaikifunc(TurnStepCode step) {
  switch (step) {
    case TurnStepCode::waitForDraw:
      return waitForDraw(*this);
    case TurnStepCode::afterPick:
      return handIsFull(*this) ? afterCompletingPick(*this) : continueTurn(*this);
    case TurnStepCode::continueTurn:
      return continueTurn(*this);
    case TurnStepCode::afterCall:
      return afterCall(*this);
    case TurnStepCode::skillChance:
      // With 13, 12 and 11 as the newest three, the score is 100 for the run and 20 for nearness,
      // 120 in all.
      return skillSKchusenfunc(skillChanceScore(tekisutepaipai[0], tekisutepaipai[1], tekisutepaipai[2]));
  }
}

void GameRoot::tumobtnpushfunc() {
  if (!tutorial::admitsDraw(*this)) return;
  tutorialdis.stopAt("none");
  if (handIsFull(*this)) {
    rest(battleview.textpannel);
    judgeFullHand(*this);
  } else {
    openPick(*this);
  }
}

void GameRoot::nexttumoset(QuotaStep step) {
  // The list must not be empty here. From 2, 3, 1 an advance sets a quota of 2 and leaves 3, 1,
  // while a prepare leaves the list as it was.
  selectablecount = tumonorma.front();
  if (step == QuotaStep::advance) tumonorma.erase(tumonorma.begin());
  selecnowcount = 0;
  lastpush = noCell;
  lastselectcountdisfunc();
  showQuotas(*this);
  battleview.nextnormadis.popUp();

  if (step == QuotaStep::advance) {
    paistage.normadisw.playFrom("p2");
    return;
  }
  start(battleview.textpannel);
  for (Button* call :
       {&battleview.ponbtn, &battleview.chiebtn, &battleview.kannbtn, &battleview.minkannbtn}) {
    call->turnOff();
  }
}

void GameRoot::tekisutepaifunc() {
  const TileCode discard = chooseDiscard(*this);
  tekisutepaipai.insert(tekisutepaipai.begin(), discard);
  battleview.sutepais.playFrom("SUTE");
}

}  // namespace rumika
