/*
 * Builds the nine win titles, and the blast, light and glitter that go with them. `winTitle` walks
 * the table from `splendours` and puts each entry on the still frame of its place, so a title is
 * picked by frame number. The lettering's entrance, its ornaments and the separate blast are all
 * timed from `landing` on the entry clock, so a change there moves them together.
 */
#include "content/timelines/battleview/win_titles.hpp"

#include <array>

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

/// Ticks from a title's entrance to its landing.
constexpr int landing = 6;

/// A picture that springs out on both sides of the lettering. Its measures are those of the right one.
struct Ornament {
  std::string_view picture;
  Point place;
  float size = 1;
  float turn = 0;
};

struct Splendour {
  Colour light;
  std::vector<Ornament> ornaments;
  int rockets = 0;
  int paper = 0;
};

/// From the plain win to the triple yakuman.
std::array<Splendour, 9> splendours() {
  constexpr Colour amber = Colour::hex(0xe88a14);
  const Ornament scroll{"win/ornaments/scroll", {150, 2}};
  const Ornament sprig{"win/ornaments/sprig", {112, 0}, 0.9F};
  const Ornament wave{"win/ornaments/wave", {140, 6}};
  const Ornament fan{"win/ornaments/fan", {104, 34}, 0.94F, 54};
  const Ornament wing{"win/ornaments/wing", {106, 12}, 0.92F};
  const Ornament lowWing{"win/ornaments/wing", {84, 62}, 0.92F, 42};
  const Ornament lowFan{"win/ornaments/fan", {128, 24}, 0.9F, 62};
  const Ornament cloud{"common/effects/cloud", {190, 62}, 0.62F};
  const Ornament dragon{"dragon/parts/head", {162, -4}, 0.54F, -16};
  // The third brace opens the first `Splendour`, inside those of the array and its elements. The
  // title number is the index plus one, so the order matters, and an entry that leaves out rockets
  // and paper gets 0 of each.
  return {{{palette::jade, {scroll}},
           {Colour::hex(0x1fa870), {sprig}},
           {Colour::hex(0x2a8ae0), {wave}, 0, 10},
           {Colour::hex(0xa040d8), {fan}, 0, 20},
           {Colour::hex(0xe04a18), {wing}, 2, 26},
           {amber, {wing, cloud}, 3, 32},
           {amber, {dragon, cloud}, 4, 40},
           {Colour::hex(0x8a30d0), {lowWing, dragon, cloud}, 6, 50},
           {Colour::hex(0x2a50e0), {lowFan, lowWing, dragon, cloud}, 9, 70}}};
}

void addOrnament(Timeline& t, const Layer& title, const Ornament& ornament, int order) {
  // The left half is the right one mirrored through a scale of -1, so place, turn and sway need no
  // signs of their own.
  for (const float side : {-1.0F, 1.0F}) {
    // Pairs follow one another by 3 ticks: the four of the ninth title start at 6, 9, 12 and 15.
    const Layer& half =
        t.group().in(title).scaled(side, 1).with(popIn(landing + 3 * order, 14, Clock::entry));
    t.picture(ornament.picture)
        .in(half)
        .at(ornament.place)
        .scaled(ornament.size)
        .turned(ornament.turn)
        .sway(Channel::turn, -4, 4, 84, 20 * order);
  }
}

Timeline title(int number, const Splendour& splendour) {
  Timeline t;
  const Layer& light = t.group().with(popIn(1, 16, Clock::entry));
  t.picture("common/effects/glow").in(light).scaled(8, 6).tinted(splendour.light).faded(0.8F);
  addRays(t, splendour.light, -700).in(light).scaled(2.4F).faded(number > 1 ? 0.5F : 0.22F);
  // Holds what must stay hidden until the lettering is down at tick 6.
  const Layer& landed = t.group().with(fadeIn(landing, 8, Clock::entry));
  t.clip(fireworks({-300, -50, 600, 260}, splendour.rockets)).in(landed);
  t.clip(confetti(splendour.paper)).in(landed).at(-700, -200).scaled(1.15F);
  int order = 0;
  for (const Ornament& ornament : splendour.ornaments) addOrnament(t, landed, ornament, order++);
  // Added last so that it lies over the light and the ornaments.
  Layer& letters =
      t.picture("win/titles/" + std::to_string(number)).with(stampIn(1, landing - 1, Clock::entry));
  // The pulse grows with the title, from 0.012 for the second to 0.054 for the ninth.
  if (number > 1) letters.with(pulse(0.006F * number, 70));
  return t;
}

}  // namespace

Timeline winTitle() {
  Timeline t = Timeline::still(9);
  int number = 0;
  for (const Splendour& splendour : splendours()) {
    ++number;
    t.clip(title(number, splendour)).onFrame(number);
  }
  return t;
}

Timeline winTitleBlast() {
  Timeline t = Timeline::still(2);
  // Frame 1 stays empty, which leaves a state with no blast.
  addBlast(t, landing, 380, palette::gold, Clock::entry).onFrame(2);
  addBlast(t, landing + 6, 240, palette::white, Clock::entry).onFrame(2);
  return t;
}

Timeline winTitleLight() {
  Timeline t = Timeline::still(3);
  // Frame 1 shows nothing, frame 2 faint white rays and frame 3 the red glow with gold rays; the
  // group makes the same entrance for each.
  const Layer& light = t.group().with(popIn(1, 16, Clock::entry));
  t.picture("common/effects/glow").in(light).onFrame(3).scaled(26).tinted(Colour::hex(0xb01418));
  addRays(t, palette::white).in(light).onFrame(2).scaled(4).faded(0.12F);
  addRays(t, Colour::hex(0xd08a14)).in(light).onFrame(3).scaled(4.4F).faded(0.6F);
  return t;
}

Timeline winTitleGlitter() {
  constexpr int sparks = 10;
  Timeline t(31);
  for (int spark = 0; spark < sparks; ++spark) {
    // Multiplying by 7 modulo 15 gives ten different starts, 2, 9, 16, 8 and so on, so neighbours
    // don't flash in sequence. The latest, 16, is out by 30, within the 31 frames.
    const int first = 2 + spark * 7 % 15;
    t.picture("common/effects/spark")
        .from(2)
        .at(38 * (spark - 4.5F), scatter(spark, 7, -66, 56))
        .additive()
        .zoom({{first, 0}, {first + 6, scatter(spark, 8, 0.6F, 1.1F), Ease::out}, {first + 14, 0, Ease::in}});
  }
  return t;
}

}  // namespace rumika::timelines
