#pragma once

#include <gmock/gmock.h>

#include "tools/play/battle_steps.hpp"
#include "tools/play/tiles.hpp"

/// Ways to end the hand that is waiting for its draw.
namespace rumika::play {

/// With "3p" it waits on "1p" and "4p" for a straight, worth 2700 by ron without dora.
inline constexpr std::string_view nearlyReady = "123456789m11s2p";

/// Picks the last tile of a ready hand, and has the opponent answer with `discard`.
inline void getReady(Table& game, std::string_view discard = "7z") {
  rig(game, {.hand = nearlyReady});
  pickAgainst(game, "3p", discard);
}

inline void winByTsumo(Table& game) {
  getReady(game);
  finishHand(game);
}

inline void winByRon(Table& game) {
  getReady(game, "4p");
  finishHand(game);
}

inline void endNotReady(Table& game) {
  rig(game, {.hand = "147m258p369s123z"});
  pick(game, "4z");
  finishHand(game);
}

/// Takes the dora out of the hand that has been dealt, so that a win's points are known.
inline void withoutDora(Table& game) {
  game.root.doranum.fill(tile::north);
}

/// Makes the pending pick of `tiles`, has the opponent discard, and waits for the next draw.
inline void playTurn(Table& game, std::string_view tiles, std::string_view discard) {
  pickAgainst(game, tiles, discard);
  toDraw(game);
}

}  // namespace rumika::play
