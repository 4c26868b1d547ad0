/*
 * Turns the root's round state into frames on each call; nothing here follows later changes by
 * itself.
 */
#include "battleview/round_title.hpp"

namespace rumika {

void RoundTitle::redraw() {
  constexpr int eastRoundCount = 13;
  const bool south = root().tonnnannba == 1;
  stopAt(south ? 2 : 1);
  kazedis.stopAt(south ? 2 : 1);
  kyokucount.stopAt(root().ba_kaze + 1);
  honbamoji.stopAt(south ? 1 : 2);
  // Two repeats in the South round give frame 3.
  honbacount.stopAt(south ? root().honbanum + 1 : eastRoundCount);
}

}  // namespace rumika
