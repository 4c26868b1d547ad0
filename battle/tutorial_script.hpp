#pragma once

#include "rules/tile.hpp"

namespace rumika {
class GameRoot;
}

/// The script that the battle follows against the tutorial's opponent. Every hand is rigged so that each pick
/// has one outcome, and an action that would lead off the script is held back.
namespace rumika::tutorial {

// These are asked in every battle, and change nothing in any other.

void rigQuotas(GameRoot& root);
void rigDeal(GameRoot& root);
void onHandStart(GameRoot& root);
void onCall(GameRoot& root);
/// The discard that this step calls for, or `tile::none`.
TileCode takeScriptedDiscard(GameRoot& root);
/// False when the script takes the draw press for itself.
bool admitsDraw(GameRoot& root);
bool admitsSpecialMove(const GameRoot& root);
/// False, with a hint, for any tile but the one that the lesson gives up. The lesson's banner holds back
/// every touch until the tile may be chosen.
bool admitsDiscard(GameRoot& root, int handSlot);

// These take the place of a step of the ordinary battle.

void afterPowerUp(GameRoot& root);
/// The special move of the lesson, which needs no owned use.
void grantDiscardMove(GameRoot& root);

}  // namespace rumika::tutorial
