/*
 * Builds the boards that show the quotas still to be met, and the window that holds one of them
 * beside the riichi button. A board has a medal for the quota now due and three smaller digits for
 * those to come. Marks that switch on and off are stills whose frame picks the state, while the
 * window is a real timeline that slides in, rests and slides out.
 */
#include "content/timelines/boards/quota_board.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/boards/board_pieces.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr Point medal{-58, 0};
constexpr int largestQuota = 4;
constexpr Point buttonPlace{51, 32};

/// A digit, blank on its last frame.
Timeline quota() {
  return Timeline::pictureSet("common/digits", 21);
}

/// The same on a red disc, which covers the board's tick for as long as a pick is to come.
Timeline dueQuota() {
  // Takes its length from the plain digits, so that the same frame number can be set on either.
  Timeline t = Timeline::still(quota().length());
  // Disc and digit end with frame 5. From frame 6 on nothing is drawn here, which uncovers the
  // tick.
  t.picture("battle/quota/due").during(1, largestQuota + 1);
  for (int frame = 1; frame <= largestQuota + 1; ++frame) {
    t.picture("common/digits/" + std::to_string(frame)).onFrame(frame);
  }
  return t;
}

Timeline highlight() {
  // Frame 1 is empty and stands for the unlit medal.
  Timeline t = Timeline::still(2);
  t.picture("battle/quota/highlight").onFrame(2).sway(Channel::alpha, 0.2F, 1, 44);
  return t;
}

Timeline chainCount() {
  Timeline t;
  t.clip("digit", digit());
  return t;
}

Timeline counts() {
  // The count and the slash are placed from this one point, so they move together, and the board
  // beside them takes its height from it too.
  constexpr Point chained{-88, -36};
  Timeline t;
  addFramedPanel(t, "common/panels/lacquer",
                 Rect::centred(layout::quotaWindow.width, layout::quotaWindow.height), 0.55F);
  // Shows where the tutorial withholds the button.
  t.picture("common/effects/cloud").at(buttonPlace).scaled(0.6F).tinted(palette::gold).faded(0.22F);
  t.picture("battle/quota/slash").at(chained.x + 26, chained.y);
  t.clip("windows", quotaBoard("battle/quota/nameEn")).at(37, chained.y);
  t.clip("selectnowdis", chainCount()).at(chained);
  return t;
}

/// Calls the eye to the riichi button, and names its price.
Timeline riichiAttention() {
  // The price pops in on the entry clock, so it does so again whenever the still returns to frame
  // 2.
  Timeline t = Timeline::still(2);
  const Layer& shown = t.group().onFrame(2);
  t.picture("battle/quota/attention").in(shown).sway(Channel::alpha, 0.3F, 1, 40);
  t.picture("battle/quota/price").in(shown).at(-122, 0).with(popIn(1, 12, Clock::entry));
  return t;
}

/// Says what the button will do to the stage, which its caption does not.
Timeline toggleNote() {
  Timeline t = Timeline::still(3);
  t.picture("battle/quota/hideTiles").onFrame(2).with(fadeIn(1, 6, Clock::entry));
  t.picture("battle/quota/showTiles").onFrame(3).with(fadeIn(1, 6, Clock::entry));
  return t;
}

Timeline riichiMark() {
  Timeline t = Timeline::still(2);
  const Layer& shown = t.group().onFrame(2).with(stampIn(1, 6, Clock::entry));
  t.picture("battle/quota/declared").in(shown).at(0, -12);
  t.picture("battle/quota/stick").in(shown).at(0, 18);
  return t;
}

}  // namespace

Timeline quotaBoard(std::string_view name) {
  // The quota now due sits one level deeper than the others, inside the clip on the medal, so code
  // that looks it up by name has to go through that clip.
  Timeline pending;
  pending.clip("norma1", dueQuota());

  Timeline t;
  t.picture("battle/quota/board");
  t.picture(name).at(2, 15);
  t.clip("wf", highlight()).at(medal);
  t.clip("nLVdis", Timeline::pictureSet("battle/quota-levels")).at(59, 15);
  t.clip("mainn", pending).at(medal);
  // The digits stand 35 apart, at -6, 29 and 64, to the right of the medal.
  for (int next = 0; next < 3; ++next) {
    t.clip(numbered("norma", next + 1), quota()).at(next * 35.0F - 6, -11).scaled(0.6F);
  }
  return t;
}

Timeline quotaWindow() {
  // Has one frame more than the shut window, so that "none" has an empty frame of its own to rest
  // on.
  Timeline t(quotaWindowShut + 1);
  t.label("p1", 2).label("p2", quotaWindowOpen + 1).label("none", quotaWindowShut + 1);

  // Slides in from 280 to the right on frames 2 to 13 and back out by 24. It is hidden on 1, 24
  // and 25, so nothing lingers at the edge once it has shut.
  const Layer& window =
      t.group()
          .hiddenDuring(1, 1)
          .hiddenDuring(quotaWindowShut, quotaWindowShut + 1)
          .at(layout::quotaWindow.centre())
          .shiftX({{2, 280}, {quotaWindowOpen, 0, Ease::back}, {quotaWindowShut, 280, Ease::out}});
  t.clip("win", counts()).in(window);
  t.clip("reachattention", riichiAttention()).in(window).onFrame(quotaWindowOpen).at(buttonPlace);
  // The button exists on the open frame alone. It is gone as soon as the window starts to leave,
  // so it cannot be pressed on the way out.
  t.clip("reachbtn", button(ButtonCaption::back)).in(window).onFrame(quotaWindowOpen).at(buttonPlace);
  t.clip("toggleNote", toggleNote()).in(window).onFrame(quotaWindowOpen).at(buttonPlace + Point{-124, 0});
  // Unlike the button, the mark stays through the closing frames, so a declared riichi slides away
  // with the window.
  t.clip("reachsitadis", riichiMark()).in(window).during(quotaWindowOpen, quotaWindowShut).at(buttonPlace);
  return t;
}

}  // namespace rumika::timelines
