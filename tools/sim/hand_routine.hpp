#pragma once

#include "tools/sim/handset.hpp"

namespace rumika::sim {

/// How a player builds a hand.
struct Style {
  int breadth = 1;  ///< Of the search.
  /// Collects equal tiles, and takes every call and special move on offer, which leads to the rare states.
  bool greedy = false;
};

/// Makes the next touch of building a hand, if it is the player's turn: a special move, a call, the draw,
/// riichi or a pick.
void actOnHand(Handset& phone, Style style);

}  // namespace rumika::sim
