/*
 * Plays the game a gesture at a time from what the screen shows. A step tries a fixed order, from
 * openings and story through menu and tutorial to the battle's boards and the hand, and stops at
 * the first part that takes the turn. It then lets some ticks pass and asks the stall watch
 * whether the game has moved on. No plan is carried between steps, so the order of these checks
 * alone settles what is dealt with first.
 */
#include "tools/sim/player.hpp"

#include "tools/sim/menu_routine.hpp"

namespace rumika::sim {
namespace {

constexpr int quickestReaction = 8;
constexpr int longestBattleTicks = 3 * 60 * 60 * ticksPerSecond;

}  // namespace

bool Player::step(Errand errand) {
  act(errand);
  // This gives 8 to 15 ticks. The stall watch is told the same number, so it can measure a stall
  // in game time.
  const int pause = quickestReaction + random_.index(quickestReaction);
  phone_.tick(pause);
  return stallWatch_.check(phone_.table(), pause);
}

void Player::reachMainPage() {
  // The stall watch cannot catch a battle that keeps moving but never ends, so the whole way back
  // has a limit of its own.
  const std::int64_t deadline = phone_.tally().ticks + longestBattleTicks;
  while (!phone_.atMainPage()) {
    step({});
    require(phone_.tally().ticks < deadline,
            "stall: three hours of sensible play have not reached the main page");
  }
}

void Player::act(Errand errand) {
  Screens& screens = phone_.screens();
  OpeningHolder& holder = screens.OP;
  if (!screens.battleOPset.isAt(1)) {
    phone_.tap(screens.battleOPset.skipbtn);
    return;
  }
  if (phone_.tap(holder.Opening1.skipbtn) || phone_.tap(holder.openingA.GSbtn) || readStory()) return;
  if (!holder.menubasic.isAt(MenuPage::hidden)) return actInMenu(phone_, errand);
  if (readTutorial() || moveBattleOn() || turnCandidate()) return;
  actOnHand(phone_, style_);
}

bool Player::readStory() {
  StoryBox& box = phone_.screens().storypart;
  if (box.isAt(1)) return false;
  for (int stage = 1; stage <= storyStageCount; ++stage) {
    StoryScene& scene = box.scene(stage);
    if (!phone_.tap(scene.skipbtn)) phone_.tap(scene.NEXTbtn);
  }
  // An open story takes the turn even when neither button could be tapped, so nothing behind it is
  // tried.
  return true;
}

bool Player::readTutorial() {
  TutorialHintDisplay& overlay = phone_.screens().tutorialdis;
  for (Button& next : overlay.NEXTbtn) {
    if (phone_.tap(next)) return true;
  }
  return phone_.tap(overlay.endbtn);
}

bool Player::moveBattleOn() {
  Screens& screens = phone_.screens();
  BattleResultBoard& result = screens.battleview.syoubuaridis;
  LastTumoBoard& lastDraw = screens.lasttumodis.lasttumo3;
  for (Clip* control : std::initializer_list<Clip*>{
           &screens.battleview.mojiensyutu.skbtn, &screens.ronactdis.skipbtn,
           &screens.lasttumodis.intro.skbtn, &screens.shutterensyutu.okbtn, &lastDraw.AGARIENSYUTU.skbtn,
           &lastDraw.dougadis.yesbtn, &lastDraw.damedis.returnbtn, &lastDraw.damedis.skipbtn,
           &result.rwdis.nobtn, &result.backbtn}) {
    // Controls out of reach are refused by the tap, so the list can span all these boards without
    // a check of which one is up.
    if (phone_.tap(*control)) return true;
  }
  return false;
}

/// Any candidate that is face down: the player does not peek.
bool Player::turnCandidate() {
  auto& candidates = phone_.screens().lasttumodis.lasttumo3.pais.p;
  LastPickPaiDisplay& candidate = candidates[random_.index(candidates.size())];
  // One candidate is drawn per step. If it is already face up, the turn passes on to the hand, and
  // a later step draws again.
  return !phone_.root().swait && candidate.isFaceDown() && phone_.tap(candidate);
}

}  // namespace rumika::sim
