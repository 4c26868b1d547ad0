#include "content/timelines/battleview/advice_window.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr int kanChooser = 80;
constexpr int chiChooser = 81;
constexpr Rect choiceArea = Rect::centred(192, 112);

/// A scroll that unrolls after a pause, so that a quick player is not troubled by it.
void addTip(Timeline& t) {
  constexpr int appears = 30;
  static_assert(appears >= adviceTipHeldBack, "the tutorial's rest shows no scroll");
  constexpr int unrolls = 36;
  const float half = layout::tip.width / 2;

  // The closing run is left blank: it is also played over a scroll that has not opened.
  const Layer& tip = t.group()
                         .hiddenDuring(1, appears)
                         .hiddenDuring(adviceTipShown + 1, t.length())
                         .at(layout::tip.centre())
                         .with(fadeIn(appears, 6));
  t.picture("battle/frame/scroll").in(tip).stretchX({{unrolls, 0}, {adviceTipWritten, 1, Ease::inOut}});
  for (const float side : {-1.0F, 1.0F}) {
    t.picture("battle/frame/roller")
        .in(tip)
        .shiftX({{unrolls, side * 8}, {adviceTipWritten, side * half, Ease::inOut}});
  }
  Timeline words;
  words.field("naiyou", {layout::tipTextSize, palette::ink, Align::centre, 1.25F}).at(0, -12);
  t.clip("adtext", words).in(tip).with(fadeIn(adviceTipWritten, adviceTipShown - adviceTipWritten));
}

Timeline kanChoice() {
  Timeline t = Timeline::still(2).sinkWhenHeld();
  t.label("omote", 1).label("kongout", 2);
  const Layer& card = t.group().hiddenDuring(2, 2);
  t.panel("choices/parts/card", choiceArea).in(card);
  t.clip("p5", tileFace()).in(card).at(-28, -2).scaled(1.1F);
  t.picture("choices/parts/four").in(card).at(42, 0);
  t.touchArea(choiceArea).in(card);
  return t;
}

/// On frame n the nth tile, which is the discard, stands out of the run.
Timeline chiChoice() {
  Timeline view;
  view.clip("p5", tileFace());

  Timeline t = Timeline::still(4).sinkWhenHeld();
  t.label("none", 4);
  const Layer& card = t.group().hiddenDuring(4, 4);
  t.panel("choices/parts/card", choiceArea).in(card);
  for (int place = 1; place <= 3; ++place) {
    const Layer& tile =
        t.group().in(card).at((place - 2) * 57.0F, 3).shiftY({{place - 1, 0}, {place, -12}, {place + 1, 0}});
    t.picture("common/marks/tileFrame").in(tile).onFrame(place).scaled(1.17F);
    t.clip("pai" + std::to_string(place), view).in(tile).scaled(0.82F);
  }
  t.touchArea(choiceArea).in(card);
  return t;
}

/// Returns the layer that the choices go in. They and the cancel act on a press, so they keep clear of the
/// hand and of the buttons that act on a release.
const Layer& addChooser(Timeline& t, int frame, std::string_view title, std::string_view cancel) {
  t.touchArea(gameArea).onFrame(frame);
  // The hand stays bright, since the choice is made by looking at it.
  const Layer& shade = t.group().onFrame(frame).faded(0.5F).with(fadeIn(1, 6, Clock::entry));
  const Point handCorner{layout::handTray.right(), layout::handTray.y};
  t.fill({0, 0, gameArea.width, handCorner.y}, palette::ink).in(shade);
  t.fill({handCorner.x, handCorner.y, gameArea.width, gameArea.height}, palette::ink).in(shade);
  // It stands clear of the call buttons beneath it, which stay lit under the shade, and wide enough to
  // hide the whole of the closed-kan button, whose right edge would otherwise show beside it.
  const Layer& window =
      t.group().onFrame(frame).at(480, 270).zoom({{1, 0.85}, {10, 1, Ease::back}}, Clock::entry);
  t.clip(woodenBoard({-348, -104, 696, 256})).in(window);
  t.picture(title).in(window).at(0, -100);
  t.clip(cancel, button(ButtonCaption::cancel)).in(window).at(0, 100);
  return window;
}

}  // namespace

Timeline adviceWindow() {
  Timeline t(chiChooser);
  t.label("s1", adviceTipShown + 1).label("none", adviceTipClosed + 1);
  t.label("kannattention", kanChooser).label("chieattention", chiChooser);
  addTip(t);

  const Layer& kans = addChooser(t, kanChooser, "choices/parts/kanTitle", "cancelbtn");
  for (const char* name : {"pai1", "pai2", "pai3"}) t.clip(name, kanChoice()).in(kans);

  const Layer& chis = addChooser(t, chiChooser, "choices/parts/chiTitle", "cancelbtn2");
  for (const char* name : {"paia", "paib", "paic"}) t.clip(name, chiChoice()).in(chis);
  return t;
}

}  // namespace rumika::timelines
