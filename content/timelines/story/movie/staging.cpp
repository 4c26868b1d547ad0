/*
 * Builds the staging that the shots share: a moving camera, grounds, spoken lines, wind and doors.
 * Functions that return a layer hand back the one a shot goes on to place things in, tint or
 * animate.
 */
#include "content/timelines/story/movie/staging.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/grounds.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::movie {

using namespace timelines;

// The outer group zooms about the screen's centre and the inner one shifts the set, so a point is
// drawn at centre + zoom * (point - middle). In a single group, the zoom would not hold the middle
// in place.
Layer& camera(Timeline& t, Framing from, Framing to, int joltFrame) {
  Layer& lens = t.group().at(gameArea.centre()).zoom({{1, from.zoom}, {t.length(), to.zoom}});
  if (joltFrame > 0) lens.with(shake(joltFrame, 12, 16));
  return t.group().in(lens).shift({{1, from.middle * -1}, {t.length(), to.middle * -1}});
}

Layer& addGround(Timeline& t, int opponent, Framing from, Framing to, int joltFrame) {
  const Layer& set = camera(t, from, to, joltFrame);
  return t.clip(ground(opponent)).in(set);
}

void addSunburst(Timeline& t, Colour ground, Colour rays, Point middle) {
  t.fill(gameArea, ground).opaque();
  addPaintedRays(t, rays, 500).at(middle).scaled(4.2F).faded(0.8F);
  t.picture("common/effects/glow").at(middle).scaled(7).tinted(rays);
}

// The group is returned so that turning or fading it takes the dark glow along. A negative frame
// such as -8 ends the stamp before the shot starts, so the words already stand there.
Layer& addWords(Timeline& t, std::string_view name, Point place, int frame) {
  Layer& words = t.group().at(place).with(stampIn(frame, 4)).with(pulse(0.03F, 23));
  t.picture("common/effects/glow").in(words).at(0, 10).scaled(8, 2.4F).tinted(palette::ink).faded(0.8F);
  t.picture("movie/words/" + std::string(name)).in(words);
  return words;
}

std::string anyTile(int number) {
  // 13 and 34 share no factor, so 34 numbers in a row give 34 different tiles: 0, 1, 2, 3 give 1,
  // 14, 27, 6. The number must not be negative.
  return tilePicture(1 + number * 13 % 34);
}

void addGale(Timeline& t, int tiles) {
  const auto blown = [](int period, int phase) {
    return [=](Layer& layer) {
      layer.animate({Channel::x, Clock::loop, {{0, -140}, {period, 1100}}, phase})
          .animate({Channel::y, Clock::loop, {{0, 60}, {period, -200, Ease::in}}, phase});
    };
  };
  for (int i = 0; i < 8; ++i) {
    t.picture("tower/props/gust").at(0, 110 + i * 62).scaled(1.4F).with(blown(26 + i * 5 % 9, i * 11));
  }
  // The larger a tile, the faster it crosses: scales 0.5 to 0.98 go with periods of 54 down to 36,
  // which reads as depth.
  for (int i = 0; i < tiles; ++i) {
    t.picture(anyTile(i))
        .at(0, 90 + i * 197 % 480)
        .scaled(0.5F + i % 4 * 0.16F)
        .with(blown(54 - i % 4 * 6, i * 17))
        .spin(40 + i);
  }
}

void addDoors(Timeline& t, const Keyframes& opening) {
  for (const float side : {-1.0F, 1.0F}) {
    // Copied for each door, since scaling the keys in place would spoil them for the second side.
    Keyframes slide = opening;
    for (Keyframe& key : slide) key.value *= side * 490;
    t.picture("movie/props/door").at(gameArea.centre() + Point{side * 240, 0}).scaled(2).shiftX(slide);
  }
}

}  // namespace rumika::movie
