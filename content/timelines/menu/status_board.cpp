/*
 * Lays out a panel with a portrait, digit clips and an experience gauge, and places a level-up
 * flourish well below it. Two helpers build the gauge and the flourish as timelines of their own,
 * and `statusBoard` sets them in as named clips. Layers are drawn in the order they are added, so
 * backgrounds come first.
 */
#include "content/timelines/menu/status_board.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"

namespace rumika::timelines {
namespace {

/// Its origin is the middle of its left end.
Timeline experienceGauge() {
  constexpr Rect trough{0, -8, experienceGaugeLength, 16};
  Timeline bar;
  bar.fill(trough, Colour::hex(0x2f9fe0));
  bar.fill({0, -8, trough.width, 6}, Colour::hex(0x9fe4ff));
  bar.fill({trough.width - 3, -8, 3, 16}, palette::white);

  Timeline t;
  addSlip(t, {-5, -13, trough.width + 10, 26}, Colour::hex(0xd99a2b));
  t.fill(trough, Colour::hex(0x120f1e));
  // The bar is as long as the trough and is cut off at its edges, so its offset is the reading: at
  // -458 the gauge is empty, at -229 the white tip stands halfway, and at 0 it is full. The
  // notches are added later so that they lie over it.
  t.clip("lbow", bar).clippedTo(trough).with(slideIn(8, {-trough.width, 0}, 30, Clock::entry));
  for (int notch = 1; notch < 10; ++notch) {
    t.fill({trough.width * static_cast<float>(notch) / 10, -8, 1.5F, 16}, palette::ink).faded(0.45F);
  }
  return t;
}

Timeline levelUp() {
  Timeline t(150);
  // The banner begins on frame 2, so nothing shows while the timeline rests on frame 1.
  t.stopOn({1});
  const Layer& banner = t.group().from(2).with(popIn(12)).with(popOut(138, 10));
  addRays(t, palette::gold, 500).in(banner).scaled(0.8F).faded(0.6F);
  t.picture("common/effects/brush").in(banner).scaled(0.8F, 1).tinted(palette::lacquer);
  t.picture("menu/words/levelUp").in(banner).with(pulse(0.05F, 40));
  for (int index = 0; index < 10; ++index) {
    // Turning the spoke rather than the star lets one sideways shift send it outwards at 10, 46,
    // 82 degrees and so on. Even spokes reach 150 and odd ones 190.
    const Layer& spoke = t.group().in(banner).turned(36 * index + 10);
    t.picture("common/effects/star")
        .in(spoke)
        .scaled(0.6F)
        .shiftX({{16, 30}, {56, 150 + 40 * (index % 2), Ease::out}})
        .fade({{15, 0}, {16, 1}, {44, 1}, {58, 0}});
  }
  return t;
}

}  // namespace

Timeline statusBoard() {
  Timeline t;
  t.panel("common/panels/night", {40, 10, 612, 92});
  t.picture("portraits/rumika/icon").at(58, 56).scaled(1.16F);

  t.picture("menu/words/level").at(136, 44);
  t.clip("LVdis", digits(2)).at(184, 39).scaled(0.95F).tinted(Colour::hex(0xffe070));
  t.picture("common/icons/coin").at(268, 39).scaled(0.62F);
  t.clip("ZUKdis", digits(5)).at(344, 39).scaled(0.74F);
  t.text("次の話\nNEXT", {18, palette::gold, Align::centre, 1}).at(500, 31);
  t.clip("storydis10", digit()).at(556, 39).scaled(0.8F);
  t.fill({572, 38, 12, 4}, palette::paper);
  t.clip("storydis1", digit()).at(600, 39).scaled(0.8F);

  t.clip("expgage", experienceGauge()).at(166, 78);
  t.picture("common/icons/exp").at(136, 78).scaled(0.86F, 0.8F);
  t.clip("levelUp", levelUp()).at(200, 420);
  return t;
}

}  // namespace rumika::timelines
