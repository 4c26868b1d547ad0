/*
 * Draws the moods, blows and celebrations around a figure. Overlays are found by label in a table
 * of functions, each of which adds its pictures to a carrier whose origin is the neck. Dressings
 * are closures that keep their settings and do their drawing when they are called with a timeline
 * and a layer at the feet. One-time motions run on the entry clock, while sways and drifts repeat,
 * and staggered phases keep like pieces from moving together.
 */
#include "content/timelines/puppets/marks.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/puppets/look_up.hpp"

namespace rumika::puppet {
namespace {

using namespace timelines;

constexpr Clock entry = Clock::entry;

// The place is measured from the carrier's origin, and y grows downwards. The layer is returned so
// that callers can chain its motions.
Layer& mark(Timeline& t, const Layer& carrier, std::string_view name, Point place) {
  return t.picture("rumika/marks/" + std::string(name)).in(carrier).at(place);
}

void sweat(Timeline& t, const Layer& neck) {
  mark(t, neck, "sweat", {-46, -76}).with(popIn(1, 8, entry)).shiftY({{4, 0}, {50, 20, Ease::out}}, entry);
}

void anger(Timeline& t, const Layer& neck) {
  // The second puff of steam is 18 into a round of 36, so the two sides puff by turns.
  mark(t, neck, "anger", {34, -86}).with(popIn(1, 8, entry)).with(pulse(0.3F, 22));
  mark(t, neck, "steam", {-58, -104}).with(drift({-26, -26}, 36));
  mark(t, neck, "steam", {64, -110}).with(drift({26, -26}, 36, 18));
}

void guard(Timeline& t, const Layer& neck) {
  mark(t, neck, "guard", {82, 0}).with(stampIn(1, 3, entry)).with(shake(3, 7, 14, entry));
  for (const int tick : {1, 5}) {
    addShockWave(t, tick, 3, 16, entry).in(neck).at(92, 0).scaled(0.5F, 1);
  }
}

void gloom(Timeline& t, const Layer& neck) {
  mark(t, neck, "gloom", {-8, -74}).with(fadeIn(1, 16, entry)).with(bob(3, 80));
}

void defeat(Timeline& t, const Layer& neck) {
  gloom(t, neck);
  // The slide and the growth both take 40 ticks, so the soul swells all the way from about {14,
  // -12}, by the neck, to its place.
  mark(t, neck, "soul", {74, -52})
      .with(slideIn(1, {-60, 40}, 40, entry))
      .with(popIn(1, 40, entry))
      .with(bob(6))
      .sway(Channel::turn, -8, 8, 130);
}

void backSwing(Timeline& t, const Layer& neck) {
  mark(t, neck, "swoosh", {86, 16}).turn({{1, 30}, {9, -50, Ease::out}}, entry).with(fadeOut(4, 6, entry));
}

void surprise(Timeline& t, const Layer& neck) {
  mark(t, neck, "surprise", {88, -92}).with(popIn(1, 8, entry)).sway(Channel::turn, -5, 5, 40);
}

/// Stars that circle above the head.
void dizzy(Timeline& t, const Layer& neck) {
  // Three stars run 16 apart on one path. The sway in y is a quarter round ahead of the one in x,
  // which makes an ellipse, and the zoom shares the phase of y, so a star is largest at the lowest
  // point and seems to pass in front.
  constexpr int period = 48;
  for (int phase = 0; phase < period; phase += period / 3) {
    mark(t, neck, "star", {-8, -112})
        .with(popIn(1, 8, entry))
        .sway(Channel::x, -62, 62, period, phase)
        .sway(Channel::y, -13, 13, period, phase + period / 4)
        .sway(Channel::zoom, 0.7F, 1.2F, period, phase + period / 4);
  }
}

void sparkles(Timeline& t, const Layer& neck) {
  int phase = 0;
  for (const Point place : {Point{84, -88}, {-84, -58}, {-62, -128}, {92, 22}}) {
    // The phase grows before it is used, giving 17, 34, 51 and 68; in a round of 52 the last
    // equals 16.
    mark(t, neck, "sparkle", place).sway(Channel::zoom, 0.1F, 1.1F, 52, phase += 17);
  }
}

void hearts(Timeline& t, const Layer& neck) {
  int phase = 0;
  for (const Point place : {Point{80, -50}, {-80, -60}, {66, -96}}) {
    // Phases of 25, 50 and 75 split the round of 75 evenly. The drift takes the sign of the
    // place's x, so hearts move away from the head as they rise.
    mark(t, neck, "heart", place).with(drift({place.x / 6, -44}, 75, phase += 25));
  }
}

/// Drops that fly off to both sides.
void fluster(Timeline& t, const Layer& neck) {
  for (int drop = 0; drop < 4; ++drop) {
    const float side = drop % 2 == 0 ? 1 : -1;
    // The first pair starts higher and flies up further than the second. Steps of 7 spread the
    // four drops over the round of 28.
    const float rise = drop < 2 ? 30 : 6;
    mark(t, neck, "tear", {side * 60, -56 - rise})
        .turned(-side * 115)
        .with(drift({side * 34, -rise}, 28, drop * 7));
  }
}

/// Tears that arch from both eyes to the ground.
void fountain(Timeline& t, const Layer& neck) {
  constexpr int period = 36;
  for (int drop = 0; drop < 12; ++drop) {
    const float side = drop % 2 == 0 ? 1 : -1;
    // Drops start 3 ticks apart and change sides, so each eye sheds one every 6 ticks.
    const int phase = drop * period / 12;
    Layer& tear = mark(t, neck, "tear", {10 + side * 38, -36}).scaled(1.2F);
    tear.with(drift({side * 74, 0}, period, phase));
    // Sideways travel is left to the drift above; rising 26 by tick 10 and then falling to 104 is
    // what bends the path into an arch.
    tear.animate({Channel::y, Clock::loop, {{0, 0}, {10, -26, Ease::out}, {period, 104, Ease::in}}, phase})
        .animate({Channel::turn, Clock::loop, {{0, -side * 140}, {period, -side * 10}}, phase});
  }
}

void lightning(Timeline& t, const Layer& neck) {
  int phase = 0;
  for (const Point place : {Point{92, -70}, {-98, 10}, {-84, -104}}) {
    // A bolt is bright for 8 ticks, gone by 16 and dark until 54. Phases 18 apart let the three
    // flash in turn.
    mark(t, neck, "bolt", place)
        .scaled(0.7F)
        .turned(place.x / 5)
        .animate({Channel::alpha, Clock::loop, {{0, 1}, {8, 1}, {16, 0}, {54, 0}}, phase += 18});
  }
}

void whirlwind(Timeline& t, const Layer& neck) {
  t.picture("ramow/parts/whirlwind")
      .in(neck)
      .at(230, 10)
      .scaled(1.7F)
      .with(slideIn(1, {-110, 0}, 5, entry))
      .sway(Channel::stretchX, 0.8F, 1.1F, 6)
      .with(fadeOut(12, 6, entry));
  lightning(t, neck);
}

struct Overlay {
  Label label;
  void (*add)(Timeline&, const Layer&);
};

// A label without a row here makes the lookup fail, and "none" has no row.
constexpr Overlay overlays[] = {
    {"ase", sweat},           {"ikari", anger},       {"guard", guard},       {"make", defeat},
    {"back", backSwing},      {"surprise", surprise}, {"dizzy", dizzy},       {"sparkles", sparkles},
    {"hearts", hearts},       {"fluster", fluster},   {"fountain", fountain}, {"lightning", lightning},
    {"whirlwind", whirlwind},
};

}  // namespace

void addOverlay(Label label, Timeline& t, const Layer& neck) {
  lookUp(overlays, label).add(t, neck);
}

Dressing overlayAt(Label label, Point neck) {
  return [=](Timeline& t, const Layer& feet) { addOverlay(label, t, t.group().in(feet).at(neck)); };
}

Dressing aura(Colour colour) {
  return [=](Timeline& t, const Layer& feet) {
    const Layer& fire = t.group().in(feet).tinted(colour).with(fadeIn(3, 6, entry));
    // The second flame is the first mirrored by a negative width and half a round behind, 9 of 18,
    // so the two do not flicker as one.
    for (const float side : {1.0F, -1.0F}) {
      Layer& flame = mark(t, fire, "flame", {0, 2})
                         .scaled(side * 1.1F, 1)
                         .stretchY({{3, 0.4}, {12, 1, Ease::back}}, entry)
                         .sway(Channel::stretchY, 0.92F, 1.06F, 18, side > 0 ? 0 : 9)
                         .sway(Channel::alpha, 0.45F, 0.9F, 18, side > 0 ? 0 : 9);
      if (side < 0) flame.additive();
    }
    // Flattened to 0.22 of its height, the wave reads as a ring on the ground.
    addShockWave(t, 6, 3, 22, entry).in(fire).scaled(1, 0.22F);
    int phase = 0;
    for (const float x : {-96.0F, 70.0F, -66.0F, 102.0F}) {
      t.picture("common/effects/spark")
          .in(fire)
          .at(x, -20)
          .scaled(0.45F)
          .additive()
          .with(drift({0, -190}, 40, phase += 10));
    }
  };
}

void addTriumph(Timeline& t, const Layer& feet) {
  constexpr int start = 66;
  addRays(t, palette::gold, 720).in(feet).at(0, -130).scaled(0.9F).with(popIn(start, 14, entry));
  const Layer& shower = t.group().in(feet).with(fadeIn(start, 10, entry));
  const Colour colours[] = {palette::gold, palette::lacquer, palette::sky, palette::paper};
  for (int piece = 0; piece < 10; ++piece) {
    // Ten pieces 26 apart run from -117 to 117, centred on the figure.
    const float x = piece * 26 - 117;
    t.picture("common/effects/confetti")
        .in(shower)
        .at(x, -280)
        .scaled(0.6F)
        .tinted(colours[piece % 4])
        .spin(50 + piece * 7)
        .with(drift({12, 270}, 110, piece * 43));
  }
}

void addTeaSplash(Timeline& t, const Layer& at) {
  t.picture("yumcha/parts/splash")
      .in(at)
      .scaled(1.6F)
      .with(slideIn(1, {-50, 0}, 8, entry))
      .zoom({{1, 0.6}, {7, 1, Ease::out}}, entry)
      .with(fadeOut(9, 6, entry));
}

Dressing slipstream(int from, int to) {
  return [=](Timeline& t, const Layer& feet) {
    // With 4 and 14 the lines are full at 6, start to fade at 14 and are gone at 19. Keep `to` at
    // least 2 above `from`, or the keys run out of order.
    const Layer& lines = t.group().in(feet).fade({{from, 0}, {from + 2, 0.9}, {to, 0.9}, {to + 5, 0}}, entry);
    for (const Point place : {Point{-130, -200}, {-190, -150}, {-140, -96}, {-170, -40}}) {
      t.picture("common/effects/streak").in(lines).at(place).stretchX({{from, 0.2}, {to, 1.2}}, entry);
    }
  };
}

Dressing dust(int tick) {
  return [=](Timeline& t, const Layer& feet) {
    for (const float x : {-96.0F, -56.0F, 56.0F, 96.0F}) {
      t.picture("common/effects/puff")
          .in(feet)
          .at(x, -12)
          .tinted(palette::paper)
          .with(slideIn(tick, {-x / 2, 8}, 14, entry))
          .zoom({{tick - 1, 0}, {tick + 3, 0.6, Ease::out}, {tick + 18, 0, Ease::in}}, entry);
    }
  };
}

}  // namespace rumika::puppet
