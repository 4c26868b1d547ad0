/*
 * Builds the shared light effects, some added to a caller's timeline and others returned as
 * timelines of their own. The variety in blasts, speed lines, confetti and fireworks comes from
 * scatter, a hash of index and salt, so the same arguments give the same picture. The returned
 * timelines loop, with a phase for each piece that keeps the pieces out of step.
 */
#include "content/timelines/common/effects.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

constexpr std::array festiveColours{palette::gold, Colour::hex(0xff6a5c), palette::sky, Colour::hex(0x7dffc0),
                                    Colour::hex(0xffa8dc)};

// Colours repeat after five, so index 7 takes the one at 2.
Colour festiveColour(int index) {
  return festiveColours[index % festiveColours.size()];
}

/// The way out from the middle to spoke `index` of `count`.
Point spoke(int index, int count) {
  const float angle = 2 * std::numbers::pi_v<float> * index / count;
  return {std::cos(angle), std::sin(angle)};
}

void addRocket(Timeline& t, Point place, float reach, Colour colour, int period, int phase) {
  constexpr int sparks = 16;
  constexpr int life = 56;
  // Adds a key at the end of the period that repeats the last value, so each track rests once its
  // 56 ticks of life are over. With a period of 110 the rocket stays dark for 54 ticks. The period
  // has to be longer than the life to keep the keys in order.
  const auto looping = [&](Channel channel, Keyframes keys) {
    keys.emplace_back(period, keys.back().value);
    return Track{channel, Clock::loop, std::move(keys), phase};
  };
  const Layer& rocket = t.group()
                            .at(place)
                            .tinted(colour)
                            .additive()
                            .animate(looping(Channel::zoom, {{0, 0.1}, {life, 1, Ease::out}}))
                            .animate(looping(Channel::y, {{0, 0}, {life, 22, Ease::in}}))
                            .animate(looping(Channel::alpha, {{0, 1}, {life, 0, Ease::in}}));
  t.picture("common/effects/glow").in(rocket).scaled(reach / 60).faded(0.4F);
  for (int spark = 0; spark < sparks; ++spark) {
    const Point way = spoke(spark, sparks);
    // Even sparks reach the full length and odd ones two thirds of it, which gives the burst an
    // outer and an inner ring.
    const float length = spark % 2 == 0 ? reach : 0.66F * reach;
    t.picture("common/effects/streak")
        .in(rocket)
        .at(way * (0.68F * length))
        .turned(360.0F * spark / sparks)
        .scaled(length / 400, 0.5F);
    t.picture("common/effects/spark").in(rocket).at(way * length).scaled(0.6F);
  }
}

}  // namespace

float scatter(int index, int salt, float low, float high) {
  // Unsigned arithmetic lets the products wrap. The 1 keeps index 0 with salt 0 from hashing to
  // zero. Pairs with the same index * 31 + salt share a number: index 0 with salt 33 equals index
  // 1 with salt 2. Salts used side by side should thus differ by less than 31.
  std::uint32_t bits = static_cast<std::uint32_t>(index * 31 + salt + 1) * 0x9e3779b1U;
  bits = (bits ^ bits >> 15) * 0x85ebca6bU;
  // The low 16 bits divided by 0xffff run from 0 to 1 inclusive, so both low and high can occur.
  return low + (high - low) * static_cast<float>((bits ^ bits >> 13) & 0xffff) / 0xffff;
}

void addFlash(Timeline& t, int frame, int ticks, float strength) {
  t.fill(gameArea, palette::white).during(frame, frame + ticks).faded(strength).with(fadeOut(frame, ticks));
}

Layer& addPaintedRays(Timeline& t, Colour colour, int period) {
  return t.picture("common/effects/rays").tinted(colour).spin(period);
}

Layer& addRays(Timeline& t, Colour colour, int period) {
  return addPaintedRays(t, colour, period).additive();
}

Layer& addShockWave(Timeline& t, int frame, float size, int ticks, Clock clock) {
  return t.picture("common/effects/ring").additive().with(ripple(frame, size, ticks, clock));
}

Layer& addBlast(Timeline& t, int frame, float reach, Colour colour, Clock clock) {
  constexpr int sparks = 12;
  constexpr int life = 30;
  Layer& blast = t.group().tinted(colour).additive();
  t.picture("common/effects/ring").in(blast).faded(0.6F).with(ripple(frame, reach / 56, 16, clock));
  for (int spark = 0; spark < sparks; ++spark) {
    // The frame serves as salt, so blasts on different frames spread differently. Sparks end
    // between 55 and 100 per cent of the reach.
    const Point end = spoke(spark, sparks) * (reach * scatter(spark, frame, 0.55F, 1));
    t.picture("common/effects/spark")
        .in(blast)
        .shift({{frame, {}}, {frame + life, end, Ease::out}}, clock)
        .zoom({{frame - 1, 0}, {frame, scatter(spark, 9, 0.5F, 1.3F)}, {frame + life, 0, Ease::in}}, clock);
  }
  return blast;
}

Timeline speedLines(Rect area, int count, int period) {
  // The sign of the period is used up here: way sets the direction and, in the scale, mirrors the
  // streak to match. Later only the size of the period counts.
  const float way = period < 0 ? 1 : -1;
  // The extra 200 lets a streak start and end beyond the sides of the area.
  const float reach = area.width / 2 + 200;
  Timeline t;
  for (int line = 0; line < count; ++line) {
    // Each line has its own speed; a period of -28 gives 19 to 39 ticks. A period near 0 would
    // round down to no ticks at all.
    const int ticks = static_cast<int>(std::abs(period) * scatter(line, 1, 0.7F, 1.4F));
    t.picture("common/effects/streak")
        .at(area.centre().x, area.y + area.height * (line + 0.5F) / count)
        .scaled(way * scatter(line, 2, 1, 2), scatter(line, 3, 0.3F, 0.8F))
        .additive()
        .animate({Channel::x, Clock::loop, {{0, -way * reach}, {ticks, way * reach}}, line * 17});
  }
  return t;
}

Timeline confetti(int count) {
  Timeline t;
  for (int piece = 0; piece < count; ++piece) {
    // The fall time also sets the sway, flutter and spin, so a slow piece is slow in all its
    // movements.
    const int fall = static_cast<int>(scatter(piece, 1, 190, 320));
    t.picture(piece % 3 == 0 ? "common/effects/petal" : "common/effects/confetti")
        .at(gameArea.width * (piece + 0.5F) / count, 0)
        .scaled(scatter(piece, 2, 0.5F, 0.9F))
        .tinted(festiveColour(piece))
        .animate({Channel::y, Clock::loop, {{0, -20}, {fall, gameArea.height + 20}}, piece * 83})
        .sway(Channel::x, -22, 22, fall / 2, piece * 29)
        .sway(Channel::stretchX, -1, 1, fall / 5, piece * 7)
        .spin(piece % 2 == 0 ? fall : -fall);
  }
  return t;
}

Timeline fireworks(Rect area, int count) {
  constexpr int period = 110;
  Timeline t;
  for (int rocket = 0; rocket < count; ++rocket) {
    const Point place{area.x + area.width * (rocket + 0.5F) / count,
                      scatter(rocket, 4, area.y, area.bottom())};
    // The phase starts each rocket 47 ticks apart from its neighbour within the shared period of
    // 110.
    addRocket(t, place, scatter(rocket, 5, 90, 140), festiveColour(rocket), period, rocket * 47);
  }
  return t;
}

}  // namespace rumika::timelines
