#pragma once

#include "battleview/dora_indicator_display.hpp"
#include "battleview/win_title_pieces.hpp"
#include "battleview/yaku_list_display.hpp"
#include "boards/furo_panel.hpp"
#include "boards/hand_tray_panel.hpp"
#include "boards/pai_cell_display.hpp"
#include "core/widgets/button.hpp"
#include "core/widgets/share_button.hpp"

namespace rumika {

/// Has a completed hand scored behind closed shutters, shows what it is worth, and waits for the player's OK.
class AgariShutterScene : public GameClip {
 public:
  explicit AgariShutterScene(Clip& parent);

  SyougouTitleDisplay title{*this, "title"};
  SyougouStayAnime titleStay{*this, "titleStay"};
  SyougouClassDisplay titleClass{*this, "titleClass"};
  SyougouLoopAnime titleLoop{*this, "titleLoop"};
  YakuListDisplay yakuList{*this};
  AgariPointDisplay points{*this};
  // Both show frame 2 for a chombo.
  Clip heroine{*this, "heroine"};
  Clip penalty{*this, "penalty"};

  HandTrayPanel mochipais{*this};
  FuroPanel kanpaidis{*this};
  PaiCellDisplay lastpaidis{*this, "lastpaidis"};  ///< The winning tile.
  Clip tumorondis{*this, "tumorondis"};
  DoraIndicatorDisplay doradis{*this};
  ShareButton sharebtn{*this};
  Button okbtn{*this, "okbtn"};

 private:
  void score();
  void markChombo();
  void showHand();
  void showWinningTile();
  void awaitOk();
  void okbtnlick();
};

}  // namespace rumika
