/*
 * Builds the opening of the last draw and the pieces it shares with the scene that follows. The
 * intro brings in the night, the portrait and the title with its whirl of tiles, shuts two doors
 * over them, and shows the order on the shut doors. The opening doors begin just as the intro's
 * end, so one can replace the other unseen. The timing hangs on the two frames that the header
 * names, so moving either moves what surrounds it.
 */
#include "content/timelines/boards/last_draw_intro.hpp"

#include <cmath>
#include <numbers>

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr float doorWidth = 480;

/// Two sliding doors, each as far from the middle as `gap` says. Returns their group.
Layer& addDoors(Timeline& t, const Keyframes& gap) {
  Layer& doors = t.group().at(gameArea.centre());
  for (const float side : {-1.0F, 1.0F}) {
    // The left half is mirrored by a scale of -1, which also mirrors its shift. The same positive
    // gap therefore drives both doors outwards.
    const Layer& half = t.group().in(doors).scaled(side, 1);
    const Layer& door = t.group().in(half).shiftX(gap);
    // A door is one quarter of the picture, and its reflection.
    for (const float flip : {-1.0F, 1.0F}) t.picture("lastdraw/door").in(door).scaled(1, flip);
  }
  return doors;
}

/// Eight face-down tiles fan out into a ring that turns ever faster, and are then swept together.
Timeline tileRing() {
  constexpr int last = 80;
  constexpr int tiles = 8;
  constexpr float radiansApart = 2 * std::numbers::pi_v<float> / tiles;
  Timeline t(last);
  t.stopOn({1, last});
  for (int index = 0; index < tiles; ++index) {
    std::vector<PointKeyframe> path;
    Keyframes sizes;
    for (int frame = 2; frame <= last; ++frame) {
      // The squared term makes the ring speed up: it turns by about 0.03 radians a frame at the
      // start and about 0.17 at the end.
      const float angle = index * radiansApart + frame * 0.03F + frame * frame * 0.0009F;
      // Spread is 0 on frame 2, 1 from frame 14 to 70, and 0 again on frame 80. It scales the path
      // and, through its root, the size, so the tiles grow out of the middle and shrink back into
      // it.
      const float spread = std::min({1.0F, (frame - 2) / 12.0F, (last - frame) / 10.0F});
      path.push_back({frame, Point{236 * std::cos(angle), 78 * std::sin(angle)} * spread});
      // Tiles at the bottom of the ring are drawn at 1.3 and those at the top at 0.8, so that the
      // flat ellipse reads as a ring lying in depth.
      sizes.emplace_back(frame, (1.05F + 0.25F * std::sin(angle)) * std::sqrt(spread));
    }
    t.picture("common/tiles/back")
        .from(2)
        .shift(path)
        .zoom(sizes)
        .sway(Channel::turn, -12, 12, 40, index * 9);
  }
  return t;
}

Timeline whirl() {
  Timeline t(68);
  const Layer& floor = t.group().scaled(4.6F, 1.7F).with(popIn(1, 24));
  t.picture("common/effects/swirl").in(floor).tinted(palette::sky).faded(0.4F).additive().spin(70);
  t.clip("m", tileRing());
  return t;
}

}  // namespace

Layer& addLastDrawNight(Timeline& timeline) {
  Layer& night = timeline.group();
  timeline.touchArea(gameArea).in(night);
  // The picture is soft, so it is drawn at half size.
  timeline.picture("lastdraw/night").in(night).scaled(2).opaque();
  for (int index = 0; index < 10; ++index) {
    // Leaves take from 260 to 539 frames to cross, and the offset starts them at different tenths
    // of the way. Index 1 crosses in 291 frames and is offset by 87; as 3 and 10 share no factor,
    // no two of the ten get the same tenth.
    const int period = 260 + index * 31;
    timeline.picture("common/effects/leaf")
        .in(night)
        .at(0, index * 53 + 30.0F)
        .tinted(palette::sky)
        .faded(0.35F)
        .animate({Channel::x, Clock::loop, {{0, -30}, {period, 990}}, period * (index * 3 % 10) / 10})
        .sway(Channel::y, -22, 22, 110, index * 17)
        .spin(90 + index * 7);
  }
  return night;
}

Timeline lastDrawIntro() {
  constexpr int stoppoint = 160;
  Timeline t(190);
  t.label("stoppoint", stoppoint);
  t.touchArea(gameArea);

  addLastDrawNight(t).during(1, lastDrawDoorsShut + 8).with(fadeIn(1, 20));
  // The scene and the night last until frame 125. The doors have closed by 124, after a small
  // rebound, so both vanish behind them.
  const Layer& scene = t.group().during(1, lastDrawDoorsShut + 8).with(shake(lastDrawTitleLands, 10));
  addRays(t, palette::sky, 700)
      .in(scene)
      .at(610, 170)
      .scaled(3)
      .faded(0.5F)
      .with(popIn(lastDrawTitleLands, 20));
  t.picture("common/effects/brush")
      .in(scene)
      .at(626, 182)
      .scaled(1.42F, 2.2F)
      .turned(-4)
      .tinted(palette::lacquer)
      .with(slideIn(12, {900, -60}, 14));
  t.picture("portraits/rumika/bust")
      .in(scene)
      .at(190, 596)
      .scaled(1.25F)
      .with(slideIn(4, {-420, 0}, 22))
      .with(bob(3));
  // Starts four frames before the title lands, so the whirl is already growing when the title
  // hits.
  t.clip("whirl", whirl()).in(scene).from(lastDrawTitleLands - 4).at(640, 400);
  addShockWave(t, lastDrawTitleLands, 8).in(scene).at(610, 170);
  t.picture("lastdraw/words/title")
      .in(scene)
      .at(610, 170)
      .turned(-4)
      .with(stampIn(lastDrawTitleLands - 6))
      .with(pulse(0.02F));

  // The extra 4 keeps the doors clear of the view when they first appear on frame 107.
  addDoors(t, {{lastDrawDoorsShut - 10, doorWidth + 4},
               {lastDrawDoorsShut, 0, Ease::in},
               {lastDrawDoorsShut + 3, 14, Ease::out},
               {lastDrawDoorsShut + 7, 0, Ease::in}})
      .from(lastDrawDoorsShut - 10);
  // Takes over on the frame after the scene's last, in front of the doors, and pops out towards
  // frame 190, leaving the doors bare.
  const Layer& order = t.group().from(lastDrawDoorsShut + 8).at(gameArea.centre()).with(popOut(180, 10));
  t.picture("common/effects/brush")
      .in(order)
      .at(14, 0)
      .scaled(2, 2.1F)
      .tinted(palette::ink)
      .stretchX({{lastDrawDoorsShut + 8, 0}, {lastDrawDoorsShut + 16, 1, Ease::out}});
  t.picture("lastdraw/words/order")
      .in(order)
      .at(0, -14)
      .with(stampIn(lastDrawDoorsShut + 12))
      .with(pulse(0.03F, 40));
  // Offered from the title's landing until the frame before the stop point, past which there is
  // nothing left to skip to.
  t.clip("skbtn", skipControl()).during(lastDrawTitleLands, stoppoint - 1);
  return t;
}

Timeline lastDrawDoorsOpening() {
  constexpr int open = 16;
  Timeline t(open);
  // Frame 1 is not a stop here, so the doors start to open at once.
  t.stopOn({open});
  addDoors(t, {{1, 0}, {open, doorWidth, Ease::inOut}}).during(1, open - 1);
  // Lasts as long as the doors do. Both are gone on frame 16, which leaves the view and its
  // controls free.
  t.touchArea(gameArea).during(1, open - 1);
  return t;
}

}  // namespace rumika::timelines
