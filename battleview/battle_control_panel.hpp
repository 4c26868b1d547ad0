/*
 * Gathers the battle's buttons, both sides' skill boards and the pop-up windows and animations in
 * one clip, so that other code reaches them through a single object. The members take this panel
 * as their parent, and they are built in the order in which they are declared. The battle opening,
 * for example, ends by playing `mojiensyutu` from frame 2.
 */
#pragma once

#include "battleview/battle_result_board.hpp"
#include "battleview/call_advice_window.hpp"
#include "battleview/enemy_discard_panel.hpp"
#include "battleview/hatudou_banner_anime.hpp"
#include "battleview/next_norma_display.hpp"
#include "battleview/ougi_select_window.hpp"
#include "battleview/round_start_anime.hpp"
#include "battleview/sd_ensyutu_panel.hpp"
#include "battleview/skill_board.hpp"
#include "battleview/skill_hatudou_anime.hpp"
#include "battleview/status_gauge_panel.hpp"
#include "core/widgets/button.hpp"

namespace rumika {

/// The battle screen around the tile boards. The battle flow decides which of its buttons are on.
class BattleControlPanel : public GameClip {
 public:
  explicit BattleControlPanel(Clip& parent);

  /// Turns the AUTO button on, in the look of `TUMOAUTOflag`.
  void showAutoButton();

  Button tumobtn{*this, "tumobtn"};
  Button AUTObtn{*this, "AUTObtn"};
  Button OUGIbtn{*this, "OUGIbtn"};
  Button ponbtn{*this, "ponbtn"};
  Button chiebtn{*this, "chiebtn"};
  Button kannbtn{*this, "kannbtn"};
  Button minkannbtn{*this, "minkannbtn"};
  Button backbtn{*this, "backbtn"};

  Children<EnemySkillBoard, 3> tekiskill{*this, "tekiskill"};
  Children<SkillBoard, 4> ruakill{*this, "ruakill"};

  StatusGaugePanel windows{*this};
  NextNormaPopup nextnormadis{*this, "nextnormadis"};
  EnemyDiscardPanel sutepais{*this};
  SDEnsyutuPanel SDensyutu{*this};
  CallAdviceWindow textpannel{*this};
  // The window keeps a reference to `OUGIbtn` and turns it on again when the player backs out.
  // Both live in this panel, and the button is declared first, so it outlasts the window.
  OugiSelectWindow OUGIswindow{*this, OUGIbtn};
  SkillHatudouAnime skillANIME{*this};
  HatudouBannerAnime ougihatudoudis{*this};
  RoundStartAnime mojiensyutu{*this};
  BattleResultBoard syoubuaridis{*this};

 private:
  void wireButtons();
  void wireCall(Button& button, Call call);
  void AUTObtnclick();
};

}  // namespace rumika
