#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Names the hand: round wind, hand number and, in the South round alone, the dealer repeats. It stands on
/// frame 1 in the East round and on frame 2 in the South round.
class RoundTitle : public GameClip {
 public:
  explicit RoundTitle(Clip& parent) : GameClip(parent, "kyokudis") {}

  void redraw();

  Clip kazedis{*this, "kazedis"};
  Clip kyokucount{*this, "kyokucount"};
  Clip honbamoji{*this, "honbamoji"};
  Clip honbacount{*this, "honbacount"};
};

}  // namespace rumika
