#include "content/timelines/battleview/battle_opening.hpp"

#include <array>

#include "content/timelines/common/cast.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

/// The lean of the seam between the two halves, in degrees.
constexpr float lean = 9;

/// By fighter, as in content/art/versus/names.svg: the heroine, and then the opponents.
constexpr std::array colours{Colour::hex(0xff8a34), Colour::hex(0x3fc79a), Colour::hex(0xb47af0),
                             Colour::hex(0x4ab8ee), Colour::hex(0x58c070), Colour::hex(0x6672f0)};

/// One half of the screen, seen from the middle of the seam. `side` is -1 for the left and 1 for the right.
/// It appears at frame 2 of the opening, so its entry clock reads one less than the opening's frame.
Timeline corner(int fighter, float side) {
  const Colour colour = colours[fighter];
  Timeline t;
  const Layer& leaning = t.group().turned(lean);
  t.picture("versus/half").in(leaning).scaled(-2 * side, 2).tinted(colour);
  addRays(t, colour, side < 0 ? 1100 : -1100)
      .at(side * 270, -30)
      .scaled(1.7F)
      .with(fadeIn(14, 20, Clock::entry));
  t.clip(speedLines({side * 300 - 40, -280, 80, 500}, 9, side < 0 ? -30 : 30))
      .faded(0.3F)
      .with(fadeIn(openingSlam, 8, Clock::entry));

  const Layer& figure = t.group()
                            .at(side * 292, 176)
                            .scaled(1.22F)
                            .with(slideIn(side < 0 ? 12 : 24, {side * 520, 0}, 14, Clock::entry))
                            .shiftX({{30, 0}, {openingLength, side * -22}}, Clock::entry)
                            .sway(Channel::stretchY, 1, 1.018F, 70, fighter * 20);
  if (side < 0) {
    const Keyframes calm{{openingShout - 2, 1}, {openingShout - 1, 0}};
    const Keyframes fierce{{openingShout - 2, 0}, {openingShout - 1, 1}};
    t.picture("portraits/rumika/bust").in(figure).fade(calm, Clock::entry);
    t.picture("portraits/rumika/bustShout")
        .in(figure)
        .fade(fierce, Clock::entry)
        .zoom({{openingShout - 1, 1.1}, {openingShout + 14, 1, Ease::out}}, Clock::entry);
  } else {
    t.picture(portraitOf(fighter - 1, "bust")).in(figure);
  }

  const float inner = -36;
  const Rect plate{side < 0 ? inner - 600 : inner, 172, 600, 130};
  t.fill(plate, palette::ink);
  t.fill({plate.x, plate.y, plate.width, 4}, palette::gold);
  t.picture(numbered("versus/names/", fighter))
      .at(side * 200 - 24, 234)
      .with(slideIn(side < 0 ? 20 : 32, {side * 520, 0}, 12, Clock::entry));
  t.fill({side < 0 ? -7.0F : 0.0F, -400, 7, 800}, palette::gold).in(leaning);
  return t;
}

Timeline opponentCorner() {
  Timeline pictures = Timeline::still(colours.size());
  for (int fighter = 1; fighter < pictures.length(); ++fighter) {
    pictures.clip(corner(fighter, 1)).onFrame(fighter + 1);
  }
  Timeline t;
  t.clip("tekij", pictures);
  return t;
}

Motion slamAndPart(float side) {
  return [=](Layer& layer) {
    layer.shiftX({{2, side * 480}, {openingSlam, 0, Ease::linear}})
        .with(slideOut(openingParting, {side * 640, 0}, 15));
  };
}

Layer& addSeal(Timeline& t, int seal) {
  return t.picture(numbered("versus/seals/", seal))
      .at(Point{-17, 108} * (seal - 1.5F) + Point{seal % 2 == 0 ? -14.0F : 14.0F, 0});
}

/// Four seals down the seam, one on each beat.
Timeline stampedCall() {
  Timeline t(openingStampLength);
  for (int seal = 0; seal < 4; ++seal) {
    const int beat = openingStampBeats[seal];
    addSeal(t, seal).from(beat - 1).zoom({{beat - 1, 1.9}, {beat + 1, 0.9}, {beat + 5, 1, Ease::back}});
  }
  return t;
}

void addVersusMark(Timeline& t, const Layer& scene) {
  t.picture("versus/marks/bolt")
      .in(scene)
      .during(openingVersus, openingParting)
      .turned(lean)
      .additive()
      .stretchX(
          {{0, 1}, {5, -0.8, Ease::jump}, {9, 0.6, Ease::jump}, {14, -1.1, Ease::jump}, {19, 1, Ease::jump}},
          Clock::loop);
  addBlast(t, openingVersus, 420, palette::gold).in(scene);
  t.picture("versus/marks/vs")
      .in(scene)
      .at(6, -74)
      .scaled(0.9F)
      .during(openingVersus - 6, openingStamp)
      .with(stampIn(openingVersus - 6))
      .with(pulse(0.06F, 36))
      .with(popOut(openingStamp - 8));
}

/// The stamp ends at the gong, where a skip lands, and its seals carry on without their beats.
void addCall(Timeline& t, const Layer& scene) {
  const Layer& call = t.group()
                          .in(scene)
                          .at(6, -40)
                          .with(shake(openingStamp + 1, 7, 20))
                          .zoom({{openingStamp + 18, 1},
                                 {openingGong - 1, 0.94},
                                 {openingGong + 4, 1.04, Ease::back},
                                 {openingLength, 1.08}})
                          .with(fadeOut(openingLength - 10, 10));
  addBlast(t, openingGong, 520, palette::white).in(call);
  t.clip("stamp", stampedCall()).in(call).during(openingStamp, openingGong - 1);
  for (int seal = 0; seal < 4; ++seal) addSeal(t, seal).in(call).from(openingGong);
  t.picture("versus/marks/fight").in(call).from(openingGong).at(-34, 262).with(popIn(openingGong, 8));
}

}  // namespace

Timeline battleOpening() {
  Timeline t(openingLength);
  t.label("stoppoint", openingGong);

  t.touchArea(gameArea).from(2);
  t.fill(gameArea, palette::ink).during(openingSlam, openingParting).opaque();
  const Layer& scene = t.group()
                           .from(2)
                           .at(gameArea.centre())
                           .with(shake(openingSlam, 12))
                           .with(shake(openingVersus, 12))
                           .with(shake(openingGong, 10));
  t.clip(corner(0, -1)).in(scene).with(slamAndPart(-1));
  t.clip("opponent", opponentCorner()).in(scene).with(slamAndPart(1));
  addBlast(t, openingSlam, 300, palette::white).in(scene);
  addVersusMark(t, scene);
  addCall(t, scene);
  addFlash(t, openingVersus, 10, 0.5F);
  addFlash(t, openingGong, 10, 0.5F);
  t.clip("skipbtn", skipControl()).during(openingSkippable, openingGong - 1);
  return t;
}

}  // namespace rumika::timelines
