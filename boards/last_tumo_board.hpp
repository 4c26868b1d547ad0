#pragma once

#include "boards/furo_panel.hpp"
#include "boards/hand_tray_panel.hpp"
#include "boards/last_draw_endings.hpp"
#include "boards/last_pick_board.hpp"
#include "core/widgets/digit_display.hpp"

namespace rumika {

/// The chances left, and how many of the candidates win.
class LastChanceCountDisplay : public GameClip {
 public:
  explicit LastChanceCountDisplay(Clip& parent);

  void lastdisplayfunc();

  DigitDisplay tumochancecountdis{*this, "tumochancecountdis"};
  DigitDisplay paikazucount{*this, "paikazucount"};
  DigitDisplay ataripaikazucountdis{*this, "ataripaikazucountdis"};
};

/// The board of the last draw. It enters afresh each time, so nothing of an earlier one remains.
class LastTumoBoard : public GameClip {
 public:
  explicit LastTumoBoard(Clip& parent);

  /// Holds the counters on frame 1; frame 2 is for a draw that has been decided.
  struct CounterPanel : Clip {
    using Clip::Clip;
    LastChanceCountDisplay naiyou{*this};
  };

  /// Played from "bi" for a failure, from "bo" for a hit and from "gold" after it.
  Clip back{*this, "back"};
  CounterPanel aori{*this, "aori"};
  LastPickBoard pais{*this};
  HandTrayPanel mochipais{*this};
  FuroPanel kanpaidis{*this};
  TumoAgariCutinAnime AGARIENSYUTU{*this, back};
  LastTumoFailAnime damedis{*this};
  VideoOfferWindow dougadis{*this};
};

}  // namespace rumika
