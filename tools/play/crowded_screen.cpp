/*
 * Writes the battle's standing and skills straight into the root, rigs a hand on top and has the
 * boards displayed.
 */
#include "tools/play/crowded_screen.hpp"

#include "tools/play/battle_steps.hpp"

namespace rumika::play {

void crowdScreen(Table& game) {
  GameRoot& root = game.root;
  root.tonnnannba = 1;
  root.ba_kaze = 3;
  root.honbanum = 11;
  root.ruaHP = 130;
  root.tekiHP -= 8000;
  root.ruaSKILLP = maxSkillPoints;
  root.tekiSKILLP = 5200;
  root.TEKIskill = {{0, 2, 1, 0, 12}};
  root.RUAskillset = {{3, 0, 5, 1, 0, 0, 0, 0, 0, 3}};
  // Eleven tiles; rig works out the quotas and leaves the stage as dealt.
  rig(game, {.hand = "1233345m9999p", .discard = "3m7s1z2p"});
  root.battlewindowhyoujifunc();
  root.skillboarddisplayfunc();
  root.OUGIboarddisplayfunc();
  game.tick(180);
}

}  // namespace rumika::play
