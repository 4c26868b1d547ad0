#pragma once

#include "boards/change_act_anime.hpp"
#include "boards/furo_panel.hpp"
#include "boards/hand_tray_panel.hpp"
#include "boards/norma_reach_window.hpp"
#include "boards/reach_declare_anime.hpp"
#include "boards/stage_grid_holder_anime.hpp"
#include "boards/tumo_move_anime.hpp"

namespace rumika {

/// Everything of the tiles that the player touches or watches while a hand is built. The root drives it.
class PaiStageBoard : public GameClip {
 public:
  explicit PaiStageBoard(Clip& parent);

  void mochipaikanrewritefunc() { kanpaidis.mochipaikanrewritefunc(); }

  StageGridHolderAnime ps{*this};
  HandTrayPanel mochipais{*this};
  FuroPanel kanpaidis{*this};
  NormaReachWindow normadisw{*this};
  TumoMoveAnime tumomove{*this};
  ChangeActAnime changeactdis{*this};
  ReachDeclareAnime reachaction{*this};
  /// Touch areas over the hand's slots, for the discard move.
  Children<Clip, StageRecord::fullHand> ppush{*this, "ppush"};
};

}  // namespace rumika
