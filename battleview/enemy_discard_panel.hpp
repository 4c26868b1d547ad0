#pragma once

#include "core/game_root.hpp"
#include "core/widgets/tile_view.hpp"

namespace rumika {

/// The frames of a place in the row of discards.
enum class DiscardLook { faceUp = 1, empty = 2, called = 3 };

/// The opponent's four newest discards: settled at "normal", thrown in from "SUTE", put away at "none".
class EnemyDiscardPanel : public GameClip {
 public:
  explicit EnemyDiscardPanel(Clip& parent);

  /// The newest first, except that the last one stands in for the tile that is being thrown.
  Children<TileView, 4> SUTEPAI{*this, "SUTEPAI"};

 private:
  /// The slots show the discards in order from this entry on, wrapping round to the newest.
  void drawFrom(int firstEntry);
};

}  // namespace rumika
