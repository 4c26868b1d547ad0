/*
 * Draws the four shots of the film that are set around the food: the order, the cooking, the
 * close-up of the eyes and the serving. Each shot builds its own timeline, hangs the scene on a
 * camera or strip layer that zooms and shakes as one, and names its key frames as constants from
 * which the other moments are reckoned. Layers added later lie over earlier ones, so the order of
 * the calls is the order of depth. The helpers add steam, flames and flying tiles to the timeline
 * they are given.
 */
#include <array>

#include "content/timelines/battleview/yakuman/cutin.hpp"
#include "content/timelines/battleview/yakuman/dragon.hpp"
#include "content/timelines/battleview/yakuman/shots.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines::yakumanShots {
namespace {

// Far larger than the picture, so that shaking, turning or zooming never brings an edge into view.
constexpr Rect everywhere = Rect::centred(1400, 1000);
// The distance between stacked steamers, shared by `cooking` and `serving` so that the pot looks
// the same in both.
constexpr float tierHeight = 54;

/// A ground, a little larger than the game area so that the camera can shake.
Layer& addSet(Timeline& t, const Layer& camera, std::string_view ground) {
  return t.picture(ground).in(camera).at(-528, -319).scaled(1.1F);
}

/// Puffs that leave `place` for ever and drift by `drift`.
void addSteam(Timeline& t, const Layer& within, Point place, Point drift) {
  constexpr int puffs = 4;
  constexpr int life = 36;
  for (int puff = 0; puff < puffs; ++puff) {
    // Each puff runs the same 36 ticks, set off by a quarter of them: 0, 9, 18 and 27. It ends
    // fully transparent, so its jump back to the start can't be seen.
    const auto looping = [&](Channel channel, float from, float to, Ease ease) {
      return Track{channel, Clock::loop, {{0, from}, {life, to, ease}}, puff * life / puffs};
    };
    t.picture("common/effects/puff")
        .in(within)
        .at(place)
        .turned(80 * puff)
        .animate(looping(Channel::x, 0, drift.x, Ease::out))
        .animate(looping(Channel::y, 0, drift.y, Ease::linear))
        .animate(looping(Channel::zoom, 0.3F, 1.7F, Ease::out))
        .animate(looping(Channel::alpha, 0.9F, 0, Ease::linear));
  }
}

void addFlames(Timeline& t, const Layer& stove) {
  // The first three flames are the large red ones and the last three the small yellow ones, which
  // are added later and so burn in front. `flame % 3 - 1` gives the columns -1, 0 and 1 for each
  // set.
  for (int flame = 0; flame < 6; ++flame) {
    const bool inner = flame >= 3;
    const int column = flame % 3 - 1;
    t.picture("rumika/marks/flame")
        .in(stove)
        .at(column * 96, 0)
        .scaled(inner ? 0.6F : 0.9F)
        .turned(column * 12)
        .tinted(inner ? Colour::hex(0xffe060) : Colour::hex(0xff5a1c))
        .additive()
        .stretchY({{1, 0.5}, {90, 1}, {140, 1.7}})
        .sway(Channel::stretchY, 0.85F, 1.1F, 22, flame * 7);
  }
}

/// One of every terminal and honour goes into the pot.
void addIngredients(Timeline& t, const Layer& camera, Point from, Point to) {
  constexpr std::array tiles{1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 10, 20, 30};
  constexpr int flight = 30;
  // Thirteen tiles leave 5 ticks apart, from 2 to 62, and the last lands at 92, just before the
  // first tier does at 98. Another tile or a longer flight would run into the stacking.
  int thrown = 2;
  for (const int tile : tiles) {
    const int lands = thrown + flight;
    t.picture(tilePicture(tile))
        .in(camera)
        .during(thrown, lands)
        .shiftX({{thrown, from.x}, {lands, to.x + scatter(tile, 1, -50, 50)}})
        .shiftY({{thrown, from.y},
                 {thrown + flight / 2, scatter(tile, 2, -200, -130), Ease::out},
                 {lands, to.y, Ease::in}})
        .turn({{thrown, -120}, {lands, 120}})
        .zoom({{thrown, 0.5}, {thrown + 8, 1.1}, {lands - 4, 1.1}, {lands, 0.4}});
    thrown += 5;
  }
}

}  // namespace

Timeline order() {
  constexpr int lands = 20;
  // A shot's frame 1 is the film's frame `yakumanFirstShot`, hence the + 1: film frame 45 is frame
  // 44 here. The call must stay on it, as the sound does.
  constexpr int call = yakumanCall + 1 - yakumanFirstShot;
  Timeline t(132);
  const Layer& camera = t.group()
                            .zoom({{1, 1}, {call - 1, 1.06}, {call + 4, 1, Ease::out}, {t.length(), 1.05}})
                            .with(shake(lands, 7))
                            .with(shake(call, 14));
  addSet(t, camera, "teahouse/ground");
  // From the call on, this nearly covers the teahouse, and the rays and speed lines take its
  // place.
  t.fill(everywhere, Colour::hex(0x0e4a44)).in(camera).from(call).faded(0.9F);
  addRays(t, palette::gold, 400).in(camera).from(call).at(-220, 40).scaled(4);
  t.clip(speedLines(Rect::centred(960, 520), 16, -22)).in(camera).from(call).faded(0.4F);

  const Layer& heroine =
      t.group().in(camera).at(-256, 262).scaled(1.32F).sway(Channel::stretchY, 1, 1.02F, 40);
  // The two busts share the group and swap at `call`. The squash over the last 7 frames winds up
  // for the shout.
  t.picture("portraits/rumika/bustDeadpan")
      .in(heroine)
      .during(1, call - 1)
      .stretchY({{call - 8, 1}, {call - 1, 0.92}});
  t.picture("portraits/rumika/bustShout")
      .in(heroine)
      .at(-24, 0)
      .from(call)
      .zoom({{call, 1.14}, {call + 20, 1, Ease::elastic}});
  t.picture("rumika/marks/surprise")
      .in(camera)
      .during(lands + 2, call - 1)
      .at(0, -130)
      .scaled(1.8F)
      .with(popIn(lands + 2, 8));

  // The repeated rest key at `call` holds the slip still after it lands; without it the slip would
  // start to drift away at 20.
  t.picture("feast/props/slip")
      .in(camera)
      .at(230, -10)
      .shift({{4, {420, -200}}, {lands, {}, Ease::out}, {call, {}}, {call + 10, {110, -70}, Ease::out}})
      .turn({{4, 200}, {lands, -6, Ease::out}, {call, 3, Ease::elastic}, {call + 10, 12}})
      .zoom({{call, 1.15}, {call + 10, 0.8, Ease::out}})
      .with(bob(5, 60));
  // Six ticks after the word starts to stamp in, and at the same place, so that the blast reads as
  // its impact.
  addBlast(t, call + 6, 420, palette::gold).in(camera).at(216, 150);
  t.picture("feast/words/special")
      .in(camera)
      .from(call)
      .at(216, 150)
      .scaled(0.9F)
      .turned(-6)
      .with(stampIn(call))
      .with(pulse(0.05F, 30));
  return t;
}

Timeline cooking() {
  constexpr int stacking = 98;
  constexpr int beat = 12;
  // The tiers land at 98 and 110 and the lid at 122.
  constexpr int lidOn = stacking + 2 * beat;
  Timeline t(160);
  // Not const, because the loop over the tiers adds a shake for each landing.
  Layer& camera = t.group()
                      .zoom({{1, 1}, {stacking, 1.04}, {t.length(), 1.16, Ease::inOut}})
                      .shiftX({{stacking, 0}, {t.length(), -80, Ease::inOut}});
  addSet(t, camera, "teahouse/ground").tinted(Colour::hex(0x6a4448));
  t.picture("common/effects/glow")
      .in(camera)
      .at(200, 80)
      .scaled(8)
      .tinted(Colour::hex(0xff7a2c))
      .additive()
      .sway(Channel::alpha, 0.6F, 0.8F, 40);

  const Layer& cook = t.group().in(camera).at(-230, 240);
  // Low and high poses alternate every 5 ticks on a loop of 10. `Ease::jump` switches without a
  // blend, and the two fades must stay exact opposites or the cook would vanish or double.
  t.picture("feast/poses/tossLow")
      .in(cook)
      .during(1, stacking - 1)
      .fade({{0, 1}, {5, 0, Ease::jump}, {10, 0}}, Clock::loop);
  t.picture("feast/poses/tossHigh")
      .in(cook)
      .during(1, stacking - 1)
      .fade({{0, 0}, {5, 1, Ease::jump}, {10, 1}}, Clock::loop);
  t.picture("feast/poses/serve")
      .in(cook)
      .from(stacking)
      .with(slideIn(stacking, {-40, 0}, 8))
      .sway(Channel::stretchY, 1, 1.02F, 24);

  const Layer& stove = t.group().in(camera).at(200, 150);
  addFlames(t, stove);
  t.picture("feast/props/stove").in(stove);
  const Layer& pot =
      t.group().in(stove).at(0, -14).with(shake(lidOn + 8, 7, 30)).sway(Channel::turn, -1, 1, 10);
  t.picture("feast/props/steamer").in(pot);
  // The lowest steamer is already on the stove; tiers 1 and 2 are more steamers and tier 3 is the
  // lid. Each appears 8 frames before it lands, falls from 420 above its place and squashes on
  // contact.
  for (int tier = 1; tier <= 3; ++tier) {
    const int lands = stacking + (tier - 1) * beat;
    t.picture(tier < 3 ? "feast/props/steamer" : "feast/props/lid")
        .in(pot)
        .from(lands - 8)
        .at(0, -tier * tierHeight)
        .shiftY({{lands - 8, -420}, {lands, 0, Ease::in}})
        .stretchY({{lands, 1}, {lands + 1, 0.8}, {lands + 12, 1, Ease::elastic}});
    camera.with(shake(lands, 8, 10));
  }
  const Layer& boiling = t.group().in(pot).from(lidOn);
  for (const float side : {-1.0F, 1.0F}) addSteam(t, boiling, {side * 126, -160}, {side * 130, -110});
  addBlast(t, lidOn, 320, palette::gold).in(pot).at(0, -160);
  // Added last, so the tiles fly in front of the cook and the pot. They end at the stove's x of
  // 200.
  addIngredients(t, camera, {-120, 60}, {200, 66});
  return t;
}

Timeline resolve() {
  constexpr int opens = 24;
  Timeline t(62);
  // Keys on neighbouring frames make the colour cut rather than fade, on the very frame that the
  // eyes open.
  t.fill(everywhere, palette::white).tint({{opens - 1, palette::night}, {opens, Colour::hex(0x9c1c1c)}});
  t.clip(speedLines(Rect::centred(960, 540), 22, 18)).fade({{opens - 1, 0.15}, {opens, 0.6}});
  const Layer& strip =
      t.group()
          .turned(-5)
          .zoom({{1, 1}, {opens - 1, 1.05}, {opens + 3, 1.16, Ease::out}, {t.length(), 1.22}})
          .with(slideIn(1, {900, -78}, 9))
          .with(shake(opens, 10));
  t.picture("feast/band").in(strip).scaled(15, 1);
  t.picture("feast/eyes/shut").in(strip).during(1, opens - 1);
  t.picture("feast/eyes/open").in(strip).from(opens);
  t.picture("common/effects/spark")
      .in(strip)
      .at(190, -10)
      .additive()
      .spin(90)
      .zoom({{opens + 4, 0}, {opens + 12, 6, Ease::out}, {opens + 34, 0, Ease::in}});
  return t;
}

Timeline serving() {
  constexpr int lands = 10;
  constexpr int bursts = 52;
  constexpr Point table{150, 170};
  Timeline t(130);
  // The camera creeps in while the pot rattles and springs back as it bursts.
  const Layer& camera = t.group()
                            .zoom({{lands, 1}, {bursts - 1, 1.12, Ease::in}, {bursts + 8, 1, Ease::out}})
                            .with(shake(lands, 18, 16))
                            .with(shake(bursts, 12, 60));
  addSet(t, camera, "market/ground").tint({{lands + 10, {}}, {bursts, Colour::hex(0x50406a)}});
  addRays(t, palette::gold, 300).in(camera).at(table.x, 0).scaled(4).with(popIn(bursts));
  t.picture("feast/poses/serve")
      .in(camera)
      .at(-250, 246)
      .shiftY({{1, -520}, {lands, 0, Ease::in}})
      .stretchY({{lands, 1.1}, {lands + 2, 0.86}, {lands + 22, 1, Ease::elastic}})
      .turn({{bursts, 0}, {bursts + 10, -5, Ease::back}})
      .sway(Channel::stretchY, 1, 1.02F, 30);
  t.picture("feast/props/table").in(camera).at(table);

  // The pot falls on the same frames as the heroine, 1 to 10, so both hit the ground with the one
  // shake and blast.
  const Layer& pot = t.group().in(camera).at(table).shiftY({{1, -560}, {lands, 0, Ease::in}});
  for (int tier = 0; tier < 3; ++tier) t.picture("feast/props/steamer").in(pot).at(0, -tier * tierHeight);
  // The rim is at -166, above the three steamers.
  const float rim = -2 * tierHeight - 58;
  // The rectangle ends at -800 + 800 + rim, the rim's own figure. What is below its edge is
  // hidden, so the dragon seems to come out of the pot.
  const Layer& rising = t.group().in(pot).from(bursts).at(0, rim).clippedTo({-600, -800, 1200, 800 + rim});
  t.picture("common/effects/glow").in(rising).scaled(2.6F, 9).tinted(palette::gold).additive();
  // Turned by -90, the dragon swims upwards. It starts 120 below the rim and climbs about 744 in
  // the 78 frames left.
  t.clip(dragon()).in(rising).turned(-90).scaled(0.9F).shiftY(
      {{bursts, 120}, {t.length(), 120 - 1.3F * dragonSpeed * (t.length() - bursts)}});
  const Layer& hissing = t.group().in(pot).from(lands + 12);
  for (const float side : {-1.0F, 1.0F}) addSteam(t, hissing, {side * 110, rim}, {side * 150, -80});
  // The lid rocks wider each time, from 3 to 9, as the pressure builds, then spins away at
  // `bursts`. The rocking frames are written out, so they must be moved by hand if `bursts`
  // changes and must stay before it.
  t.picture("feast/props/lid")
      .in(pot)
      .at(0, -3 * tierHeight)
      .shift({{bursts, {}}, {bursts + 20, {380, -460}, Ease::out}})
      .turn({{24, 0},
             {28, -3},
             {32, 4},
             {36, -5},
             {40, 6},
             {44, -8},
             {48, 9},
             {bursts, 0},
             {bursts + 20, 300}});
  // Flattened to 0.4 of its height, to lie along the ground.
  addBlast(t, lands, 420, palette::white).in(camera).at(table).scaled(1, 0.4F);
  addBlast(t, bursts, 480, palette::gold).in(pot).at(0, rim);
  t.picture("feast/words/thud")
      .in(camera)
      .during(lands, bursts)
      .at(190, -150)
      .turned(8)
      .with(popIn(lands, 6))
      .with(fadeOut(bursts - 14));
  return t;
}

}  // namespace rumika::timelines::yakumanShots
