#include "content/timelines/adverts/overlay.hpp"

#include "content/timelines/adverts/full_screen.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

Timeline hiddenOrShown() {
  return Timeline::still(2).label("hidden", 1).label("shown", 2);
}

/// Two adverts take turns, slowly enough not to pull the eye from the battle.
Timeline banner() {
  constexpr int turn = 900;
  Timeline t = hiddenOrShown();
  const Layer& shown = t.group().onFrame(2);
  t.picture("banners/bottom/tea").in(shown);
  t.picture("banners/bottom/dumplings")
      .in(shown)
      .fade({{0, 0}, {turn - 20, 0}, {turn, 1}, {2 * turn - 20, 1}, {2 * turn, 0}}, Clock::loop);
  return t;
}

/// It keeps clear of the game area, so that no sliver of it shows on a wide screen.
Timeline strip() {
  Timeline t = hiddenOrShown().sinkWhenHeld();
  t.picture("banners/strip").onFrame(2).with(fadeIn(1, 12, Clock::entry));
  t.touchArea(Rect::centred(640, 96)).onFrame(2);
  return t;
}

Timeline notice() {
  constexpr int length = 200;
  Timeline t = Timeline(length).stopOn({1});
  const Layer& card = t.group().from(2).with(slideIn(2, {0, -110})).with(fadeOut(length - 14, 14));
  t.panel("common/panels/night", Rect::centred(500, 96)).in(card);
  t.field("text", {22, palette::paper, Align::centre}).in(card).at(0, -15);
  return t;
}

Timeline makeOverlay() {
  Timeline t;
  t.clip("banner", banner()).at(480, 611);
  t.clip("strip", strip()).at(320, -50);
  const Layer& screen = t.group().clippedTo(screenArea);
  t.clip("notice", notice()).in(screen).at(480, 64);
  t.clip("interstitial", teaHouseAdvert()).in(screen);
  t.clip("video", dumplingVideo()).in(screen);
  return t;
}

}  // namespace

const Timeline& overlay() {
  static const Timeline timeline = makeOverlay();
  return timeline;
}

}  // namespace rumika::timelines
