#pragma once

#include "core/game_root.hpp"
#include "core/widgets/tile_view.hpp"

namespace rumika {

/// Flies the chained tiles from their cells into the hand, the last one picked first.
class TumoMoveAnime : public GameClip {
 public:
  explicit TumoMoveAnime(Clip& parent);

  TileView pai{*this, "pai"};
  int loopcount = 0;  ///< Tiles still to fly.

 private:
  void takeOff();
  void steer();
  void land();

  int cell_ = 0;
  int slot_ = 0;
};

}  // namespace rumika
