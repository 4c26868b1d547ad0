#pragma once

#include "core/widgets/digit_display.hpp"
#include "core/widgets/tile_view.hpp"
#include "menu/page.hpp"
#include "rules/tile.hpp"

namespace rumika {

/// How often each yaku has been won with.
class YakuHistoryPage : public ScrollPage {
 public:
  using ScrollPage::ScrollPage;

  void build();

  struct Cell : Clip {
    using Clip::Clip;
    DigitDisplay c{*this, "c"};
  };

  Children<Cell, yakuOfHistoryCell.size()> yreki{*this, "yreki"};
  Button NEXTbtn{*this, "NEXTbtn"};
};

/// The tiles that the gacha has given. The way back leads through the yaku history.
class TileCollectionPage : public Page {
 public:
  using Page::Page;

  void build();

  struct Cell : TileView {
    using TileView::TileView;
    DigitDisplay pcountdis{*this, "pcountdis"};
  };

  Children<Cell, tile::kinds> p{*this, "p"};
  Button BACKbtn{*this, "BACKbtn"};
};

}  // namespace rumika
