/*
 * Sets up the window's one button each time the window opens, then decides at each press whether
 * it declares riichi or moves the stage. The root holds the riichi state, and the stage holder
 * knows whether the stage is aside.
 */
#include "boards/norma_reach_window.hpp"

#include "boards/pai_stage_board.hpp"
#include "content/timelines/boards/quota_board.hpp"

namespace rumika {

using namespace timelines;

namespace {

constexpr int markHidden = 1;
constexpr int markShown = 2;

}  // namespace

NormaReachWindow::NormaReachWindow(Clip& parent) : GameClip(parent, "normadisw") {
  stopOn({1, quotaWindowOpen, "none"});
  on(quotaWindowOpen, [this] {
    win.windows.wf.playFrom(2);
    setUpButton();
  });
  on("p2", [this] { win.windows.wf.stopAt(1); });
  on(quotaWindowShut, [this] { stopAt(1); });
}

bool NormaReachWindow::riichiOnOffer() const {
  const GameRoot& game = root();
  // This pick must be the one that fills the hand, and the hand must still be closed, with the
  // cost in reserve.
  return game.tlimitcount + game.selectablecount == StageRecord::fullHand && game.ruaSKILLP >= riichiCost &&
         game.menzenable && !game.reachkaketa;
}

void NormaReachWindow::setUpButton() {
  if (riichiOnOffer()) {
    reachbtn.turnOn(ButtonCaption::riichi, ButtonColour::normal);
    reachattention.stopAt(markShown);
  } else if (root().inTutorial() || root().reachkaketa) {
    reachbtn.turnOff();
  } else {
    reachbtn.turnOn(ButtonCaption::back, ButtonColour::back);
    toggleNote.stopAt(Note::hidesStage);
  }
  // Also shows a riichi declared at an earlier pick.
  if (root().reachkaketa) reachsitadis.stopAt(markShown);
  reachbtn.onPress(clicking([this] { reachbtnclick(); }));
}

void NormaReachWindow::reachbtnclick() {
  // Tested afresh at the press, so a lapsed offer toggles the stage.
  if (!riichiOnOffer()) return toggleStage();
  reachattention.stopAt(markHidden);
  root().REACHkakerufunc();
  reachsitadis.stopAt(markShown);
}

void NormaReachWindow::toggleStage() {
  StageGridHolderAnime& stage = root().paistage.ps;
  stage.toggle();
  // Read after toggle(), so the note follows what the stage really did.
  toggleNote.stopAt(stage.isPutAside() ? Note::showsStage : Note::hidesStage);
}

}  // namespace rumika
