#pragma once

#include "battleview/dora_indicator_display.hpp"
#include "battleview/round_title.hpp"

namespace rumika {

/// Where the battle stands as mahjong: round, seat, dora, and whether the heroine deals and is still closed.
class RoundInfoPanel : public GameClip {
 public:
  explicit RoundInfoPanel(Clip& parent);

  void naiyoudisplayfunc();

  /// A lamp that explains itself while a finger rests on it.
  struct Badge : Clip {
    struct Pictures {
      int label;
      int message;
    };

    using Clip::Clip;

    void setLit(bool lit) { stbtn.stopAt(lit ? 2 : 1); }
    bool isLit() const { return stbtn.isAt(2); }
    void setUp(Pictures pictures);

    Clip stbtn{*this, "stbtn"};
    Clip stdis{*this, "stdis"};
    struct Help : Clip {
      using Clip::Clip;
      Clip stext{*this, "stext"};
    } hdis{*this, "hdis"};
  };

  RoundTitle kyokudis{*this};
  Clip jikazedis{*this, "jikazedis"};
  Badge stbtn1{*this, "stbtn1"};  ///< Dealer.
  Badge stbtn2{*this, "stbtn2"};  ///< Closed hand.
  DoraIndicatorDisplay doradis{*this};
};

}  // namespace rumika
