/*
 * Puts together the one timeline that holds the whole screen, out of a clipped group for the game
 * area and a band below it. `makeRoot` adds the scenes to the group from back to front, so the
 * order of its calls decides what covers what. `root` hands out a single shared timeline, which is
 * built on the first call.
 */
#include "content/timelines/root.hpp"

#include "content/timelines/battleview/battle_opening.hpp"
#include "content/timelines/battleview/battle_view.hpp"
#include "content/timelines/battleview/win_presentation.hpp"
#include "content/timelines/battleview/yakuman/cutin.hpp"
#include "content/timelines/boards/battle_board.hpp"
#include "content/timelines/boards/last_draw_scene.hpp"
#include "content/timelines/boards/win_cutins.hpp"
#include "content/timelines/common/grounds.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/menu/opening_holder.hpp"
#include "content/timelines/story/story_box.hpp"
#include "content/timelines/story/tutorial_overlay.hpp"

namespace rumika::timelines {
namespace {

Timeline makerButton() {
  Timeline t = Timeline().sinkWhenHeld();
  t.picture("common/marks/maker");
  t.touchArea(Rect::centred(156, 50));
  return t;
}

/// The strip beneath the game area; the banner advert is laid over its middle.
void addBand(Timeline& t) {
  const Rect band{0, gameArea.bottom(), screenArea.width, screenArea.height - gameArea.height};
  t.fill(band, palette::ink);
  t.fill({band.x, band.y, band.width, 2}, palette::gold).faded(0.5F);
  // The gold line takes the top 2 units of the band, so the middle of what is left lies 1 below
  // the band's own centre.
  t.clip("qvpush", makerButton()).at(86, band.centre().y + 1);
  t.field("testdis", {18, palette::paper, Align::right}).at(band.right() - 16, band.centre().y).faded(0.55F);
}

Timeline makeRoot() {
  Timeline t;
  const Layer& game = t.group().clippedTo(gameArea);
  t.clip("backdrop", grounds()).in(game);
  t.clip("paistage", battleBoard()).in(game);
  t.clip("battleview", battleView()).in(game);
  t.clip("lasttumodis", lastDrawScene()).in(game);
  t.clip("ronactdis", ronCutin()).in(game);
  t.clip("shutterensyutu", winPresentation()).in(game);
  t.clip("YAKUMANENSYUTU", yakumanCutin()).in(game);
  t.clip("tutorialdis", tutorialOverlay()).in(game);
  t.clip("storypart", storyBox()).in(game);
  t.clip("OP", openingHolder()).in(game);
  t.clip("battleOPset", battleOpening()).in(game);
  // The band goes straight into `t`, because the clip of `game` would cut away anything below the
  // game area.
  addBand(t);
  return t;
}

}  // namespace

const Timeline& root() {
  static const Timeline timeline = makeRoot();
  return timeline;
}

}  // namespace rumika::timelines
