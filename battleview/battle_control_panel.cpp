/*
 * Connects the battle's buttons to the root's handlers and shows on the AUTO button whether
 * drawing is automatic.
 */
#include "battleview/battle_control_panel.hpp"

namespace rumika {

BattleControlPanel::BattleControlPanel(Clip& parent) : GameClip(parent, "battleview") {
  on(1, [this] {
    wireButtons();
    AUTObtn.turnOff();
  });
}

void BattleControlPanel::showAutoButton() {
  if (root().TUMOAUTOflag) {
    AUTObtn.turnOn(ButtonCaption::autoOn, ButtonColour::normal);
  } else {
    AUTObtn.turnOn(ButtonCaption::autoOff, ButtonColour::autoOff);
  }
}

void BattleControlPanel::wireButtons() {
  tumobtn.onRelease(clicking([this] { root().tumobtnpushfunc(); }));
  backbtn.onRelease(clicking([this] { root().gamechudanfunc(); }));
  AUTObtn.onPress(clicking([this] { AUTObtnclick(); }));
  OUGIbtn.onPress(clicking([this] { root().OUGIselect(); }));
  wireCall(ponbtn, Call::pon);
  wireCall(chiebtn, Call::chi);
  wireCall(kannbtn, Call::closedKan);
  wireCall(minkannbtn, Call::openKan);
}

void BattleControlPanel::wireCall(Button& button, Call call) {
  button.onPress(clicking([this, &button, call] {
    // Turned off before the call is carried out, so that a button which ponkannfunc may turn on is
    // not put out again.
    button.turnOff();
    root().ponkannfunc(call);
  }));
}

void BattleControlPanel::AUTObtnclick() {
  // Changes the flag without drawing. waitForDraw reads it when the next wait begins, so the
  // current turn still needs a press.
  root().TUMOAUTOflag = !root().TUMOAUTOflag;
  showAutoButton();
}

}  // namespace rumika
