/*
 * Draws the three shots of the film that are set under the open sky: the run over the rooftops,
 * the leap before the moon and the finale. Each begins with the sky and works forward, since later
 * layers cover earlier ones, and gets its depth from skylines, clouds and houses that pass at
 * different speeds. The stack of steamers is one chain of layers in the run, but separate tiers in
 * the leap, where it comes apart.
 */
#include "content/timelines/battleview/yakuman/dragon.hpp"
#include "content/timelines/battleview/yakuman/shots.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines::yakumanShots {
namespace {

/// `picture` is a narrow strip of the sky's colours.
void addSky(Timeline& t, std::string_view picture) {
  // The second factor stretches a height of 145 to 600, from -300 to 300.
  t.picture(picture).at(-560, -300).scaled(70, 600.0F / 145);
}

void addStars(Timeline& t) {
  // The stars are spread evenly from -464 to 464; only their height and size are scattered. The
  // phase of 11 per star keeps them from twinkling together.
  for (int star = 0; star < 30; ++star) {
    t.picture("common/effects/spark")
        .at(32 * star - 464, scatter(star, 1, -250, 140))
        .scaled(scatter(star, 2, 0.15F, 0.45F))
        .sway(Channel::alpha, 0.3F, 1, 50, star * 11);
  }
}

/// A row of far roofs that passes at `speed` for as long as the shot lasts.
Layer& addSkyline(Timeline& t, Colour colour, float speed) {
  constexpr int width = 479;
  // The row has to be longer than the view by all that it travels. At speed 5 over 166 frames that
  // is 830, so copies are laid from -600 until they pass 1430, which takes five.
  const float travel = speed * t.length();
  Layer& row = t.group().tinted(colour).shiftX({{1, 0}, {t.length(), -travel}});
  for (int x = -600; x < 600 + travel; x += width) t.picture("feast/skyline").in(row).at(x, 0);
  // White takes on the row's tint, which joins the roofs to the ground below them.
  t.fill({-600, 236, 1200 + travel, 200}, palette::white).in(row);
  return row;
}

/// The steamers on the heroine's head; each tier sways on the one beneath it.
Layer& addLoad(Timeline& t, int period) {
  Layer& load = t.group();
  const Layer* beneath = &load;
  for (int tier = 0; tier < 4; ++tier) {
    // Each tier is placed in the one below, so the turns add up and the top leans furthest. The
    // delay of 5 ticks per tier sends the sway up the stack. The pointers rely on layers staying
    // where they are while `t` grows.
    beneath = &t.picture(tier < 3 ? "feast/props/steamer" : "feast/props/lid")
                   .in(*beneath)
                   .at(0, tier == 0 ? 0 : -54)
                   .sway(Channel::turn, -6, 2, period, -5 * tier);
  }
  return load;
}

Timeline runCycle() {
  constexpr int drawings = 6;
  constexpr int ticksEach = 3;
  Timeline t(drawings * ticksEach);
  for (int drawing = 0; drawing < drawings; ++drawing) {
    // Frames count from 1: the first drawing has 1 to 3 and the last 16 to 18.
    t.picture(numbered("feast/run/", drawing)).during(drawing * ticksEach + 1, (drawing + 1) * ticksEach);
  }
  return t;
}

}  // namespace

Timeline rooftops() {
  constexpr int ticksPerHouse = 48;
  constexpr float housePitch = 720;
  constexpr float ridge = 160;
  constexpr int houses = 4;
  Timeline t(3 * ticksPerHouse + 22);
  addSky(t, "feast/dusk");
  t.picture("common/effects/glow").at(250, 30).scaled(6).tinted(palette::gold).additive();
  t.picture("feast/moon")
      .at(250, 40)
      .scaled(0.6F)
      .tinted(Colour::hex(0xfff0b0))
      .additive()
      .shiftY({{1, -30}, {t.length(), 40}});
  for (int cloud = 0; cloud < 5; ++cloud) {
    t.picture("common/effects/cloud")
        .at(290 * cloud - 380, scatter(cloud, 1, -210, -90))
        .tinted(Colour::hex(0xffb8b0))
        .shiftX({{1, 0}, {t.length(), -320}});
  }
  addSkyline(t, Colour::hex(0xb8507c), 1.5F).at(0, -60).scaled(0.9F);
  addSkyline(t, Colour::hex(0x5a3068), 5).at(0, 0).scaled(1.25F);

  // The street moves 720 in 48 frames, 15 a frame, so house n is under the runner at frame 48n.
  // The keys run on to 192, past the shot's end at 166, which keeps the speed even to the cut.
  const Layer& street =
      t.group().at(-180, ridge).shiftX({{0, 0}, {houses * ticksPerHouse, -houses * housePitch}});
  // One house more than she jumps from, as the next one comes into view before the cut.
  for (int house = 0; house <= houses; ++house) t.picture("feast/house").in(street).at(house * housePitch, 0);

  // She runs along each ridge and jumps each gap; the last jump takes her out of the picture.
  Layer& runner = t.group().at(-180, ridge).scaled(0.86F).with(slideIn(1, {-120, 0}, 12));
  Layer& running = t.clip(runCycle()).in(runner).with(bob(3, 9));
  Layer& jumping = t.picture("feast/poses/leap").in(runner).scaled(1.1F / 1.5F);
  // For house 1 the middle is 48: she runs from 36 to 59, is in the air from 60 to 83 and lands on
  // the next roof at 84. Running and jumping must meet without a gap or an overlap, or she would
  // vanish or be drawn twice.
  for (int house = 0; house < houses; ++house) {
    const int middle = house * ticksPerHouse;
    const int off = middle + 12;
    const int down = middle + ticksPerHouse - 12;
    running.during(middle - 12, off - 1);
    jumping.during(off, down - 1);
    if (house < houses - 1) {
      runner.shiftY({{off, 0}, {(off + down) / 2, -64, Ease::out}, {down, 0, Ease::in}});
    } else {
      // The fourth jump starts at 156 and has only 10 frames left, so she flies up and away
      // instead of landing.
      runner.shift({{off, {}}, {t.length(), {260, -480}}});
    }
    // The puff belongs to the street, so it stays behind on the roof. At take-off she is 12 * 15 =
    // 180 past the middle, a little ahead of it.
    t.picture("common/effects/puff").in(street).at(house * housePitch + 170, -8).with(ripple(off, 2.4F));
  }
  addLoad(t, 24).in(runner).at(22, -232).scaled(0.46F);
  t.clip(speedLines(Rect::centred(960, 480), 12, 20)).faded(0.4F);
  t.picture("feast/words/hurry")
      .at(210, -140)
      .turned(-5)
      .with(slideIn(30, {560, 0}))
      .shiftX({{42, 20}, {130, -20}})
      .with(slideOut(130, {0, -260}));
  return t;
}

Timeline moonLeap() {
  Timeline t(112);
  // She hangs in the air until 96 and then has 16 frames to drop out of the picture.
  const int dive = t.length() - 16;
  addSky(t, "feast/night");
  addStars(t);
  const Layer& moon = t.group().zoom({{1, 1.25}, {t.length(), 1.45}});
  t.picture("common/effects/glow").in(moon).scaled(5).tinted(palette::gold).additive().faded(0.6F);
  t.picture("feast/moon").in(moon);
  addSkyline(t, Colour::hex(0x141432), 0.6F).at(0, 90).shiftY({{1, 0}, {30, 50, Ease::out}});
  for (int cloud = 0; cloud < 4; ++cloud) {
    t.picture("common/effects/cloud")
        .at(270 * cloud - 330, cloud % 2 == 0 ? 180 : 130)
        .scaled(1.3F)
        .tinted(Colour::hex(0x9a9ad8))
        .shiftX({{1, 0}, {t.length(), -70 - 20 * cloud}});
  }
  // Time all but stops at the top of the leap, where the moon shows her first as a shadow.
  const Layer& heroine = t.group()
                             .scaled(0.72F)
                             .shift({{1, {-480, 420}},
                                     {16, {-60, 70}, Ease::out},
                                     {dive, {50, 50}},
                                     {t.length(), {420, 620}, Ease::in}})
                             .turn({{1, -24}, {16, -10, Ease::out}, {dive, 8}, {t.length(), 50, Ease::in}})
                             .tint({{36, Colour::hex(0x201838)}, {52, {}}});
  t.picture("feast/poses/leap").in(heroine).at(0, 130);
  // The higher the tier, the further it floats off: the lid reaches -64, -60 and a turn of -28 at
  // 56. All are back in place at `dive`, so the stack falls as one.
  for (int tier = 0; tier < 4; ++tier) {
    t.picture(tier < 3 ? "feast/props/steamer" : "feast/props/lid")
        .in(heroine)
        .at(8, -190 - 33 * tier)
        .scaled(0.62F)
        .shift({{10, {}}, {56, Point{-16, -15} * (tier + 1.0F), Ease::inOut}, {dive, {}, Ease::inOut}})
        .turn({{10, 0}, {56, -7 * (tier + 1), Ease::inOut}, {dive, 0, Ease::inOut}});
  }
  // The flash comes while her colours return, between 36 and 52.
  addBlast(t, 48, 420, palette::paper);
  return t;
}

Timeline finale() {
  constexpr int named = 30;
  constexpr int served = 54;
  Timeline t(136);
  addSky(t, "feast/night");
  addRays(t, Colour::hex(0xc08418), 500).at(130, -20).scaled(4).with(popIn(named, 16));
  t.clip(fireworks({-480, -210, 960, 260}, 9));
  addSkyline(t, Colour::hex(0x141432), 0.4F).at(0, 70);
  // The speed is scaled by the same 0.86 as the dragon, or its body would slide off the track of
  // its head.
  t.clip(dragon())
      .at(-400, -120)
      .scaled(0.86F)
      .shiftX({{1, 0}, {t.length(), 0.86F * dragonSpeed * t.length()}});

  // Only the foreground shakes and zooms; the sky, the fireworks and the dragon keep still behind
  // it.
  const Layer& front = t.group().with(shake(named + 6, 14)).zoom({{named, 1}, {t.length(), 1.06}});
  t.picture("feast/house").in(front).at(-290, 206).scaled(0.8F);
  t.picture("feast/poses/cheer")
      .in(front)
      .at(-290, 206)
      .scaled(0.88F)
      .shiftY({{4, -560}, {26, 0, Ease::bounce}})
      .sway(Channel::turn, -3, 3, 44)
      .sway(Channel::stretchY, 0.98F, 1.02F, 22);
  addBlast(t, named + 6, 560, palette::gold).in(front).at(150, 26);
  t.picture("feast/words/yakuman")
      .in(front)
      .at(150, 26)
      .turned(-4)
      .with(stampIn(named))
      .with(pulse(0.04F, 40));
  t.picture("feast/words/served").in(front).at(220, 160).scaled(0.88F).turned(-4).with(stampIn(served));
  // Added outside `front` and last, so the paper falls over everything and isn't shaken.
  t.clip(confetti(60)).from(named).at(-480, -290).with(fadeIn(named));
  return t;
}

}  // namespace rumika::timelines::yakumanShots
