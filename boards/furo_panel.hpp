#pragma once

#include "core/game_root.hpp"
#include "core/widgets/tile_view.hpp"

namespace rumika {

/// The called melds in calling order, for a `timelines::furoPanel`.
class FuroPanel : public GameClip {
 public:
  /// The frames of a slot and of its tiles.
  enum class Look { empty = 1, closedKan = 2, openKan = 3, pon = 4, chi = 5 };

  struct MeldTile : TileView {
    using TileView::TileView;
    Clip doradis{*this, "doradis"};  ///< Glows from frame 2 on.
  };

  /// A look holds only the tiles that it shows face up; a called tile is the second.
  struct MeldTiles : Clip {
    using Clip::Clip;
    Children<MeldTile, 3> kannpai{*this, "kannpai"};
  };

  struct MeldSlot : Clip {
    using Clip::Clip;
    MeldTiles pais{*this, "pais"};
  };

  explicit FuroPanel(Clip& parent, std::string_view name = "kanpaidis") : GameClip(parent, name) {}

  /// Draws every slot from the root's melds, and lights the dora among them. It never puts a glow out.
  void mochipaikanrewritefunc();
  /// Lights the closed kans of a counted ura-dora, as a won hand does. Call it after a redraw.
  void lightUraDoraKans();

  Children<MeldSlot, meldSlotCount> kann{*this, "kann"};

 private:
  TileCode tileOn(int slot, int view) const;
};

}  // namespace rumika
