/*
 * Fills the special-move window when it reaches its opened frame, either with the four chosen
 * moves or with the tutorial's single one. Usability is worked out at that moment and kept in the
 * frame of each slot's `ssw`, which a touch then reads. A move that is taken goes to
 * `OUGIhatudoufunc`; backing out turns the opener on again.
 */
#include "battleview/ougi_select_window.hpp"

#include "content/timelines/battleview/special_move_window.hpp"

namespace rumika {

SwapCountDisplay::SwapCountDisplay(Clip& parent) : GameClip(parent, "attdis") {
  on(2, [this] { kaecount.stopAt(root().ruairekaeablecount + 1); });
}

OugiSelectWindow::OugiSelectWindow(Clip& parent, Button& opener)
    : GameClip(parent, "OUGIswindow"), opener_(opener) {
  stopOn({1, timelines::specialMoveOpened});
  on(timelines::specialMoveOpened,
     [this] { root().inTutorial() ? offerTutorialMove() : offerChosenMoves(); });
}

void OugiSelectWindow::offerChosenMoves() {
  constexpr int mostShown = 99;  // Owned uses can reach the largest int, which has no picture number.
  ledger.stopAt(2);
  for (int slot = 0; slot < ruakill.size(); ++slot) {
    const SkillCandidate& move = root().chosenSkill(slot);
    offer(slot, move);
    ruakill[slot].setUsable(canUse(slot));
    skilllamp[slot].stopAt(skillLevel(skillSlots[slot].cost));
    // Picture numbers start at 1, so no uses left is frame 1, and 99 or more is frame 100.
    skillcount[slot].stopAt(std::min(root().RUAALLskillcount[move.kind], mostShown) + 1);
    if (move.kind == PlayerSkillKind::tileExchange) attdis.stopAt(2);
  }
  backbtn.onPress(clicking([this] { backbtnclick(); }));
}

void OugiSelectWindow::offerTutorialMove() {
  // Nothing here calls `setUsable`, so the slot's `ssw` must stand on frame 1 for the touch to be
  // accepted.
  offer(0, {PlayerSkillKind::discardMove, 1});
  backbtn.turnOff();
}

void OugiSelectWindow::offer(int slot, const SkillCandidate& move) {
  ruakill[slot].show(numberOf(move.kind), move.charges);
  ruakill[slot].onRelease([this, slot] { ruakillclick(slot); });
}

bool OugiSelectWindow::canUse(int slot) const {
  const PlayerSkillKind kind = root().chosenSkill(slot).kind;
  // Exchanges have a limit for the hand on top of the cost and the owned uses that every move
  // needs.
  if (kind == PlayerSkillKind::tileExchange && root().ruairekaeablecount <= 0) return false;
  return root().ruaSKILLP >= skillSlots[slot].cost && root().RUAALLskillcount[kind] > 0;
}

void OugiSelectWindow::ruakillclick(int slot) {
  if (!ruakill[slot].isUsable()) {
    root().soundplayerfunction(SoundCue::refuse);
    return;
  }
  root().OUGIhatudoufunc(slot);
  stopAt(1);
}

void OugiSelectWindow::backbtnclick() {
  opener_.turnOn(ButtonCaption::specialMove, ButtonColour::jade);
  stopAt(1);
}

}  // namespace rumika
