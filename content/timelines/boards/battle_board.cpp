/*
 * Assembles the battle's board from clips that other builders make, giving them the names and
 * places by which they sit on the screen. It draws nothing itself.
 */
#include "content/timelines/boards/battle_board.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/boards/hand_tray.hpp"
#include "content/timelines/boards/quota_board.hpp"
#include "content/timelines/boards/stage.hpp"
#include "content/timelines/boards/stage_effects.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {

Timeline battleBoard() {
  Timeline t;
  t.clip("mochipais", handTray()).at(layout::handTray.centre());
  // Shares the tray's centre because the panel measures its melds from the tray's right end;
  // moving one without the other would part them.
  t.clip("kanpaidis", furoPanel()).at(layout::handTray.centre());
  t.clip("ps", stageHolder());
  t.clip("normadisw", quotaWindow());
  t.clip("tumomove", tileFlight());
  t.clip("changeactdis", tileChange());
  t.clip("reachaction", riichiDeclaration());
  // The pads come last, so that they lie over the clips added before them.
  for (int slot = 0; slot < handSlots; ++slot) {
    t.clip(numbered("ppush", slot), touchPad(Rect::centred(layout::handPitch, layout::handTray.height)))
        .at(layout::handSlot(slot));
  }
  return t;
}

}  // namespace rumika::timelines
