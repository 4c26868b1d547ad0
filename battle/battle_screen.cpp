/*
 * Holds the screen changes that several battle steps share: poses, buttons, quotas and the stage.
 * The functions keep no state of their own and reach everything through the root they are given. A
 * pose is the label of the frame at which a figure's clip stops.
 */
#include "battle/battle_screen.hpp"

namespace rumika {

void poseHeroine(GameRoot& root, std::string_view pose) {
  root.battleview.SDensyutu.SDrua.stopAt(pose);
}

void poseOpponent(GameRoot& root, std::string_view pose) {
  root.battleview.SDensyutu.SDteki().stopAt(pose);
}

void poseBoth(GameRoot& root, std::string_view pose) {
  poseHeroine(root, pose);
  poseOpponent(root, pose);
}

void closeTurn(GameRoot& root) {
  BattleControlPanel& view = root.battleview;
  for (Button* button :
       {&view.tumobtn, &view.OUGIbtn, &view.ponbtn, &view.chiebtn, &view.kannbtn, &view.minkannbtn}) {
    button->turnOff();
  }
}

void turnOffPlayButtons(GameRoot& root) {
  // Builds on closeTurn(), so a button added to the list there goes off here too.
  closeTurn(root);
  root.battleview.AUTObtn.turnOff();
}

void showQuotas(GameRoot& root) {
  root.battleview.windows.normaboard.normahyouji();
  root.paistage.normadisw.win.windows.normahyouji();
  root.battleview.nextnormadis.dd.normahyouji();
}

void turnStageFaceUp(GameRoot& root) {
  for (int cell = 0; cell < GameRoot::stageCells; ++cell) stageGrid(root).normalketteifuncfunc(cell);
}

void showChangedStage(GameRoot& root) {
  // Every cell is rewritten before the effect starts, so it plays over the new tiles.
  for (int cell = 0; cell < GameRoot::stageCells; ++cell) root.stagepaiwritefunc(cell);
  start(root.paistage.changeactdis);
}

void liftBlinds(GameRoot& root) {
  stageGrid(root).mekakushifunc(0);
  // Replaces the row that was covered until now, so anything that still needs the old value must
  // read it before this call.
  root.mekakushiLINE = root.random.index(GameRoot::stageSide);
}

}  // namespace rumika
