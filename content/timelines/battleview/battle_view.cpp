#include "content/timelines/battleview/battle_view.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/battleview/advice_window.hpp"
#include "content/timelines/battleview/discards.hpp"
#include "content/timelines/battleview/fighters.hpp"
#include "content/timelines/battleview/result_board.hpp"
#include "content/timelines/battleview/round_banner.hpp"
#include "content/timelines/battleview/skill_boards.hpp"
#include "content/timelines/battleview/skill_cutin.hpp"
#include "content/timelines/battleview/special_move_window.hpp"
#include "content/timelines/battleview/status_gauges.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

/// A button that glows while it is on, for what the player is meant to notice.
Timeline beckoningButton(ButtonCaption caption, ButtonColour colour) {
  Timeline t = button(caption, colour);
  t.picture("common/marks/halo")
      .onFrame(1)
      .tinted(palette::gold)
      .additive()
      .with(fadeIn(8, 10, Clock::entry))
      .sway(Channel::alpha, 0.1F, 1, 70);
  return t;
}

void addButtons(Timeline& t) {
  using Caption = ButtonCaption;
  using Plate = ButtonColour;
  constexpr float callScale = 0.86F;
  t.clip("backbtn", button(Caption::leave, Plate::back)).at(layout::leaveButton).scaled(0.75F);
  t.clip("AUTObtn", button(Caption::autoOff, Plate::autoOff)).at(layout::autoButton).scaled(0.76F);
  t.clip("OUGIbtn", button(Caption::specialMove, Plate::jade)).at(layout::specialMoveButton);
  t.clip("kannbtn", beckoningButton(Caption::closedKan, Plate::kan))
      .at(layout::closedKanButton)
      .scaled(callScale);
  t.clip("minkannbtn", beckoningButton(Caption::openKan, Plate::kan))
      .at(layout::openKanButton)
      .scaled(callScale);
  t.clip("chiebtn", beckoningButton(Caption::chi, Plate::jade)).at(layout::chiButton).scaled(callScale);
  t.clip("ponbtn", beckoningButton(Caption::pon, Plate::pon)).at(layout::ponButton).scaled(callScale);
  t.clip("tumobtn", beckoningButton(Caption::draw, Plate::normal)).at(layout::drawButton);
}

Timeline nextQuota() {
  Timeline figure(20);
  figure.stopOn({1});
  figure.clip("norma1", Timeline::pictureSet("battle/next-quota", 11))
      .turned(8)
      .turn({{1, 0}, {2, -30}, {20, 0, Ease::elastic}})
      .with(bob(1.5F, 70));

  Timeline flash(22);
  flash.stopOn({1});
  addShockWave(flash, 4, 3).from(2).scaled(0.3F).tinted(palette::gold);

  Timeline t;
  t.clip("wf", flash);
  t.clip("mainn", figure);
  return t;
}

Timeline nextQuotaPopup() {
  Timeline t(14);
  t.stopOn({1, 14});
  t.clip("dd", nextQuota()).hiddenDuring(1, 1).with(popIn(2));
  return t;
}

void addSkillBoards(Timeline& t) {
  for (int board = 0; board < 4; ++board) {
    t.clip(numbered("ruakill", board), specialMoveBoard()).at(layout::specialMoveBoard(board));
  }
  for (int board = 0; board < 3; ++board) {
    t.clip(numbered("tekiskill", board), enemySkillBoard()).at(layout::enemySkillBoard(board));
  }
}

}  // namespace

Timeline battleView() {
  Timeline t;
  t.clip("SDensyutu", fighters());
  t.clip("windows", statusGauges());
  t.clip("sutepais", discardPanel());
  addButtons(t);
  t.clip("nextnormadis", nextQuotaPopup()).at(layout::nextQuota);
  addSkillBoards(t);
  t.clip("textpannel", adviceWindow());
  t.clip("skillANIME", skillCutin());
  t.clip("OUGIswindow", specialMoveWindow());
  t.clip("ougihatudoudis", activationBanner());
  t.clip("mojiensyutu", roundBanner());
  t.clip("syoubuaridis", resultBoard());
  return t;
}

}  // namespace rumika::timelines
