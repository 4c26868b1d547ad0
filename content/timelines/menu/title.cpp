/*
 * Plays the title as one run of 102 frames: tiles slam down, a flash on `titleChime` brings in
 * daylight, the logo and the cast, and from `titleLeaving` everything gives way to the tea house.
 * The helpers add their layers to one timeline, within a scene group that lasts from frame 2 to
 * `titleLast`. They share no state but the frame constants of the header, so a moment changed
 * there moves in all of them. The order of the calls in `title` decides what covers what.
 */
#include "content/timelines/menu/title.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"

namespace rumika::timelines {
namespace {

/// Blows across the screen again and again, tumbling as it goes.
Motion onTheWind(int period, int phase) {
  // The motion is applied after this function has returned, so it must hold copies of its
  // arguments. Both drifts share a period and phase, which keeps each flight on the same slanting
  // path. A period that divides by 6 keeps the divisions below exact, as those used here do.
  return [=](Layer& layer) {
    layer.animate({Channel::x, Clock::loop, {{0, -80}, {period, 1040}}, phase})
        .animate({Channel::y, Clock::loop, {{0, 70}, {period, -70}}, phase})
        .sway(Channel::y, -22, 22, period / 3, phase)
        .spin(period / 2);
  };
}

void addHarbour(Timeline& t, const Layer& scene) {
  // On leaving, the view dives into the tea house on the quay.
  constexpr Point teaHouse{850, 400};
  // The group sits on the tea house and the picture is set back by as much, so the two cancel out
  // at zoom 1. As the zoom grows to 2.4, the point (850, 400) stays put and the rest spreads away
  // from it.
  const Layer& view = t.group().in(scene).at(teaHouse).zoom({{titleLeaving, 1}, {titleLast, 2.4, Ease::in}});
  t.picture("harbour/ground")
      .in(view)
      .at(Point{} - teaHouse)
      .opaque()
      .tint({{titleChime - 4, Colour::hex(0x2c3158)}, {titleChime + 4, palette::white}});

  // The wind hangs from the scene and not from the view, so the dive does not enlarge it; it fades
  // out instead.
  const Layer& wind =
      t.group().in(scene).from(titleChime).with(fadeIn(titleChime)).with(fadeOut(titleLeaving));
  addRays(t, palette::white, 2400).in(wind).at(480, 206).scaled(1.7F).faded(0.5F);
  // Sea mist quietens the town behind the rivals.
  t.picture("common/effects/glow")
      .in(wind)
      .at(830, 390)
      .scaled(5, 6)
      .tinted(Colour::hex(0xd8f0ff))
      .faded(0.9F);
  for (int index = 0; index < 3; ++index) {
    t.picture("harbour/props/gull")
        .in(wind)
        .at(236 + 40 * index, 66 - 28 * (index % 2))
        .with(bob(8, 150, 40 * index));
  }
  // Remainders scatter the pieces without chance, so they fly alike each time. The seven tiles are
  // numbers 1, 30, 25, 20, 15, 10 and 5, at heights 60, 233, 406 and so on.
  for (int index = 0; index < 7; ++index) {
    t.picture(tilePicture(1 + index * 29 % 34))
        .in(wind)
        .at(0, 60 + index * 173 % 400)
        .scaled(0.42F + 0.08F * static_cast<float>(index % 3))
        .with(onTheWind(540 + 60 * (index % 4), 157 * index));
    t.picture("common/effects/petal")
        .in(wind)
        .at(0, 40 + index * 131 % 460)
        .scaled(0.6F)
        .tinted(Colour::hex(0xffc2d6))
        .with(onTheWind(330 + 30 * index, 101 * index));
  }
}

/// Four tiles slam down in a row, and then make way for the logo.
void addStamps(Timeline& t, const Layer& scene) {
  // The tiles land at a height of 286, the last on frame 37. From frame 45 to 55 the whole row
  // rises to 46 and shrinks to 0.32, clearing the middle around the chime.
  const Layer& row = t.group()
                         .in(scene)
                         .at(480, 46)
                         .shiftY({{titleChime - 7, 240}, {titleChime + 3, 0, Ease::inOut}})
                         .zoom({{titleChime - 7, 1}, {titleChime + 3, 0.32, Ease::inOut}})
                         .with(slideOut(titleLeaving, {0, -140}));
  for (int index = 0; index < titleStamps; ++index) {
    const int impact = titleFirstStamp + titleStampInterval * index;
    const Layer& place = t.group().in(row).at(-270 + 180 * index, 0).with(shake(impact, 12, 8));
    addShockWave(t, impact, 5).in(place).tinted(palette::gold);
    t.picture(numbered("title/stamps/", index))
        .in(place)
        .turned(index % 2 == 0 ? -5 : 4)
        .with(stampIn(impact - 3, 3))
        .with(bob(5, 120, 30 * index));
  }
}

/// Rumika faces the rivals along the quay. Saru balances on Syumai's hood, and Ramow rides the wind above.
void addCast(Timeline& t, const Layer& scene) {
  // Each group leaves by the way it came. Groups are created from back to front, while the frame
  // passed in sets who arrives first: the quay on 52, then the left, the right, the tower and the
  // sky on 65.
  const auto entering = [&](int frame, Point from) -> Layer& {
    return t.group().in(scene).with(slideIn(frame, from)).with(slideOut(titleLeaving, from));
  };
  const Layer& sky = entering(titleChime + 13, {-300, -120});
  t.picture(figureOf(4)).in(sky).at(108, 244).scaled(-0.55F, 0.55F).turned(5).with(bob(7, 170));

  const Layer& quay = entering(titleChime, {0, 70});
  for (const float x : {0.0F, 480.0F}) t.picture("title/quay").in(quay).at(x, 580);

  const Layer& tower = entering(titleChime + 10, {360, 0}).at(856, 556).sway(Channel::turn, -1, 1, 150);
  t.picture(figureOf(3)).in(tower).scaled(0.58F);
  // Being inside the tower group, this figure is carried by its sway, and leans the opposite way a
  // little out of step, as if to keep its balance.
  t.picture(figureOf(2)).in(tower).at(-6, -198).scaled(0.47F).sway(Channel::turn, 4, -4, 150, 12);
  const Layer& right = entering(titleChime + 7, {360, 0});
  t.picture(figureOf(1)).in(right).at(724, 562).scaled(0.6F).with(breathe);
  const Layer& left = entering(titleChime + 4, {-380, 0});
  t.picture("title/rumika").in(left).at(170, 562).scaled(0.82F).with(breathe);
}

void addLogo(Timeline& t, const Layer& scene) {
  const Layer& logo = t.group().in(scene).from(titleChime - 2).at(480, 206).with(popOut(titleLeaving, 10));
  t.picture("title/logo").in(logo).with(popIn(titleChime - 2, 14)).with(bob(4, 180));
  int phase = 0;
  // A spark shows for 30 ticks of its 160. The phases 41, 82, 123 and 164, which wraps round to 4,
  // lie at least 37 apart, so no two sparks glint at once.
  for (const Point place : {Point{-214, -48}, {74, -72}, {268, -52}, {-90, 64}}) {
    t.picture("common/effects/spark")
        .in(logo)
        .at(place)
        .animate({Channel::zoom, Clock::loop, {{0, 0}, {12, 1, Ease::out}, {30, 0}, {160, 0}}, phase += 41});
  }
}

Timeline startButton() {
  Timeline t = Timeline().sinkWhenHeld();
  t.picture("title/start").with(pulse());
  t.touchArea(Rect::centred(300, 100));
  return t;
}

}  // namespace

Timeline title() {
  Timeline t(titleLast + 1);
  const Layer& scene = t.group().during(2, titleLast);
  t.touchArea(gameArea).in(scene);
  addHarbour(t, scene);
  // The fade runs 11 frames from frame 90 and so is complete on `titleLast`. Added here, the room
  // covers the harbour but not the logo, the cast or the tiles, which leave by themselves.
  t.picture("teahouse/ground").during(titleLeaving, titleLast).with(fadeIn(titleLeaving + 8, 11));
  addLogo(t, scene);
  addCast(t, scene);
  addStamps(t, scene);
  addFlash(t, titleChime);

  t.clip("GSbtn", startButton())
      .during(titleWaiting - 12, titleWaiting)
      .at(480, 480)
      .with(popIn(titleWaiting - 12));
  // From `titleLeaving` a plain picture takes the button's place, so the words can ripple away
  // without its touch area.
  t.picture("title/start").during(titleLeaving, titleLast).at(480, 480).with(ripple(titleLeaving, 1.6F, 12));
  t.clip("sharebtn", shareButton())
      .during(titleWaiting - 12, titleWaiting)
      .at(910, 50)
      .with(popIn(titleWaiting - 12));
  return t;
}

}  // namespace rumika::timelines
