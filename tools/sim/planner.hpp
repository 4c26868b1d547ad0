#pragma once

#include "tools/sim/chains.hpp"
#include "tools/sim/position.hpp"

namespace rumika::sim {

/// The best way found to go on with a hand.
struct Plan {
  /// The next pick. Empty when the hand is full, or no chain of visible tiles is long enough.
  Chain chain;
  /// Whether the tiles in sight make the hand ready, and the damage to expect if they do.
  bool ready = false;
  int worth = 0;
};

/// Searches the picks to come, keeping the `breadth` tidiest hands after each. It lets the stage fall as the
/// game does, and counts on no tile that has yet to drop in.
Plan planHand(const Position& position, int breadth);

/// The next pick of a player who collects equal tiles whatever becomes of the hand.
Chain hoardingChain(const Position& position);

}  // namespace rumika::sim
