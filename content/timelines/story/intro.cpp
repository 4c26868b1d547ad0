/*
 * Stages an opening in which letters drop, are flipped by a doll's landing and are swept off by a
 * wind. The layers share one count of frames: `dollLands` times the flips, the jolt and the doll's
 * squash, and `introGale` times the departures. Moving either means checking that each layer's
 * keys still rise and that the last layer has left by `lastShown`.
 */
#include "content/timelines/story/intro.hpp"

#include <cmath>

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

// This is the first thing that a phone loads, so it is all fills and the few small pictures of one page.
namespace rumika::timelines {
namespace {

constexpr std::string_view studio = "VERIVUVADARU";
constexpr int dollLands = 72;
constexpr int lastShown = 274;
constexpr Point dollFeet{480, 292};

/// A letter drops face down, is jolted face up when the doll lands, and is blown away from the left.
void addLetter(Timeline& t, const Layer& scene, int place) {
  // With 12 letters the middle is 5.5, so the tiles stand 64 apart from x = 128 to x = 832.
  const float fromMiddle = place - (studio.size() - 1) / 2.0F;
  const int drops = 2 + place * 3;
  // The jolt spreads outwards from the doll: the two middle letters flip at 74 and the two at the
  // ends at 94. The last letter has landed by then, at 59.
  const int flips = dollLands + static_cast<int>(std::abs(fromMiddle) * 4);
  const int leaves = introGale + 18 + place * 3;
  const Layer& tile =
      t.group()
          .in(scene)
          .at(480 + fromMiddle * 64, 334)
          .shiftY({{drops, -400}, {drops + 24, 0, Ease::bounce}})
          .shiftY({{flips, 0}, {flips + 8, -34, Ease::out}, {flips + 16, 0, Ease::in}})
          .stretchY({{flips, 1}, {flips + 7, 0.05}, {flips + 14, 1}})
          .shiftY({{124 + place * 2, 0}, {132 + place * 2, -10, Ease::out}, {140 + place * 2, 0, Ease::in}})
          .with(shake(introGale, 4, leaves - introGale))
          .shiftX({{leaves, 0}, {leaves + 40, 1000, Ease::in}})
          .shiftY({{leaves, 0}, {leaves + 40, -180 - place * 67 % 220, Ease::out}})
          .turn({{leaves, 0}, {leaves + 40, 380 + place * 131 % 300, Ease::in}});
  // The tile is squeezed to 0.05 of its height at `flips` + 7, and there the back gives way to the
  // letter, so that the swap is hardly seen.
  t.picture("intro/studio/back").in(tile).during(1, flips + 6);
  t.picture(std::string("intro/studio/") + studio[place]).in(tile).from(flips + 7);
}

/// The studio's mascot falls in asleep, wakes, and leans into the wind for as long as it can.
void addDoll(Timeline& t, const Layer& scene) {
  constexpr int wakes = dollLands + 30;
  constexpr int leaves = 232;
  const Layer& doll =
      t.group()
          .in(scene)
          .at(dollFeet)
          .shiftY({{dollLands - 18, -320}, {dollLands, 0, Ease::in}})
          .stretchY(
              {{dollLands - 1, 1.12}, {dollLands + 3, 0.74, Ease::out}, {dollLands + 30, 1, Ease::elastic}})
          .stretchX(
              {{dollLands - 1, 0.92}, {dollLands + 3, 1.2, Ease::out}, {dollLands + 30, 1, Ease::elastic}})
          .turn({{wakes, 0},
                 {wakes + 14, -12, Ease::inOut},
                 {wakes + 34, 9, Ease::inOut},
                 {wakes + 54, -5, Ease::inOut},
                 {introGale, 0, Ease::inOut},
                 {introGale + 16, 26, Ease::out},
                 {introGale + 32, -14, Ease::inOut},
                 {leaves, 34, Ease::inOut},
                 {leaves + 28, 500, Ease::in}})
          .with(slideOut(leaves, {760, -190}, 28));
  t.picture("intro/studio/doll").in(doll);
  // The spans of the two pairs of eyes fill each other's gaps: asleep to 101, awake to 149, a
  // blink from 150 to 155, then awake again. A change to one needs the matching change to the
  // other.
  t.picture("intro/studio/eyesAsleep").in(doll).at(0, -102).during(1, wakes - 1).during(150, 155);
  t.picture("intro/studio/eyesAwake")
      .in(doll)
      .at(0, -102)
      .during(wakes, 149)
      .from(156)
      .zoom({{introGale, 1}, {introGale + 8, 1.2, Ease::back}});
  for (const Point offset : {Point{-120, -130}, Point{112, -160}, Point{150, -70}, Point{-165, -52}}) {
    // 112 is the smallest sideways distance in the list, so that twinkle starts as the doll wakes
    // at 102, and the farthest, at 165, starts at 155.
    const int shines = wakes + static_cast<int>(std::abs(offset.x)) - 112;
    t.picture("intro/studio/twinkle")
        .in(scene)
        .at(dollFeet + offset)
        .zoom({{shines, 0}, {shines + 10, 1.2, Ease::back}, {shines + 34, 0, Ease::in}})
        .spin(240);
  }
}

/// Rows of wave crests roll past each other along the foot of the screen, and ebb before the title comes.
void addSea(Timeline& t, const Layer& shown) {
  constexpr float crest = 80;
  for (int row = 0; row < 5; ++row) {
    const float way = row % 2 == 0 ? 1 : -1;
    // Even rows start at -80 and odd ones half a crest further on at -40. The drift is at most 38,
    // so the first crest of a row stays left of 0.
    const Layer& swell = t.group()
                             .in(shown)
                             .at(row % 2 * crest / 2 - crest, 512 + 22 * row)
                             .shiftX({{1, 0}, {introGale, way * 14}, {lastShown, way * 38, Ease::in}})
                             .sway(Channel::y, -3, 3, 110, 25 * row)
                             .with(slideOut(lastShown - 30, {0, 120}, 30));
    for (int column = 0; column < 15; ++column) t.picture("intro/waves").in(swell).at(crest * column, 0);
  }
}

void addGusts(Timeline& t, const Layer& scene) {
  for (int i = 0; i < 14; ++i) {
    // The last gust blows from 236 to 270, within the 274 frames that are shown. The remainders
    // scatter the heights in the same way at every play: the fourth gust starts at 70 + 519 % 460
    // = 129.
    const int blows = introGale - 6 + i * 5;
    t.picture("intro/studio/gust")
        .in(scene)
        .during(blows, blows + 34)
        .at(-200, 70 + i * 173 % 460)
        .scaled(1 + i % 3 * 0.35F)
        .faded(0.75F)
        .shift({{blows, {}}, {blows + 34, {1400, -90}}});
  }
}

}  // namespace

Timeline intro() {
  Timeline t(lastShown + 1);
  t.label("stoppoint", lastShown + 1);
  const Layer& shown = t.group().during(1, lastShown);
  t.fill(gameArea, palette::night).in(shown).opaque();
  t.picture("intro/studio/halo")
      .in(shown)
      .at(480, 270)
      .scaled(13, 8)
      .tinted(palette::sky)
      .fade({{1, 0}, {dollLands, 0.18}, {dollLands + 8, 0.5}, {introGale, 0.36}, {lastShown, 0, Ease::in}});

  addSea(t, shown);

  // Only what is in `scene` jumps when the doll lands; the halo and the sea are outside it and
  // keep still.
  const Layer& scene = t.group().in(shown).with(shake(dollLands, 7));
  addDoll(t, scene);
  for (int place = 0; place < std::ssize(studio); ++place) addLetter(t, scene, place);
  t.picture("intro/studio/presents")
      .in(scene)
      .at(484, 416)
      .with(fadeIn(112, 18))
      .with(slideIn(112, {0, 16}, 18))
      .with(slideOut(introGale + 26, {700, -40}, 30));
  addGusts(t, scene);

  t.clip("skipbtn", skipControl()).in(shown);
  return t;
}

}  // namespace rumika::timelines
