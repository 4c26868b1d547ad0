#pragma once

#include "platform/display/clip.hpp"
#include "rules/tile.hpp"

namespace rumika {

/// Any element that shows a tile: its timeline holds a `timelines::tileFace` named "p5".
class TileView : public Clip {
 public:
  using Clip::Clip;

  void showTile(TileCode code) { p5.stopAt(code); }
  TileCode shownTile() const { return p5.currentFrame(); }

  Clip p5{*this, "p5"};
};

}  // namespace rumika
