#pragma once

#include "core/game_root.hpp"
#include "core/widgets/tile_view.hpp"

namespace rumika {

/// One place in the hand row, with the labels "kettei", "doradis", "none" and "taoreru".
class HandSlot : public Clip {
 public:
  using Clip::Clip;

  void showTile(TileCode code);

  TileView pai{*this, "pai"};  ///< Face up at "omote" and face down at "huse".
};

/// The concealed tiles, packed to the left; those still to come lie face down.
class HandRowDisplay : public GameClip {
 public:
  explicit HandRowDisplay(Clip& parent) : GameClip(parent, "mpai") {}

  void mochipairewritefunc();
  /// The first slot that shows no tile, or the last slot.
  int firstFreeSlot() const;

  Children<HandSlot, StageRecord::fullHand> mpai{*this, "mpai"};

 private:
  bool isInKan(TileCode code) const;
  bool glows(TileCode code) const;
};

/// The tray of the hand, for a `timelines::handTray`. It is played from "set" at the start of a hand, and
/// from "in" after a redraw.
class HandTrayPanel : public Clip {
 public:
  explicit HandTrayPanel(Clip& parent, std::string_view name = "mochipais");

  HandRowDisplay mpai{*this};
};

}  // namespace rumika
