/*
 * Builds the clips played over the stage: one tile's flight to the hand, the change of tiles and
 * the riichi declaration. The flight is split in two, as its timeline holds only the tile's growth
 * and turn, while flightPlace works out where the tile is on a given frame. The other two hang
 * their pictures on one group at a shared middle point, so that what is set on the group, such as
 * the shakes and fade of the riichi scene, reaches them all.
 */
#include "content/timelines/boards/stage_effects.hpp"

#include <cmath>

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/boards/hand_tray.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr Point stageMiddle{layout::stage.centre().x, 268};

}  // namespace

Timeline tileFlight() {
  Timeline flyer;
  flyer.picture("common/effects/glow").scaled(1.3F).tinted(palette::gold).additive();
  flyer.picture("common/tile-glows/halo");
  flyer.clip("p5", tileFace());

  Timeline t(flightEnd);
  t.label("rego", flightStart);
  // The tile is hidden on frames 1 and 2, and its last keys fall on frame 13, one before the end.
  t.clip("pai", flyer)
      .hiddenDuring(1, flightStart - 1)
      .zoom({{flightStart, 1.06}, {6, 1.36, Ease::out}, {flightEnd - 1, handTileScale * 1.1, Ease::inOut}})
      .turn({{flightStart, 0}, {8, -14, Ease::out}, {flightEnd - 1, 0, Ease::inOut}});
  return t;
}

Point flightPlace(int cell, int handSlot, int frame) {
  constexpr float hop = 46;
  // Time is 0 on frame 3 and about 0.96 on frame 13, when the tile is some 7 above its slot. It is
  // not clamped, so the frame has to lie within the flight.
  const float time = static_cast<float>(frame - flightStart) / (flightEnd - flightStart - 0.6F);
  const float along = time * time * (3 - 2 * time);
  const Point from = layout::stageCell(cell);
  // The hop is a parabola over the eased line, highest at 46 when time is 0.5; y grows downwards,
  // hence the minus.
  return from + (layout::handSlot(handSlot) - from) * along + Point{0, -hop * 4 * time * (1 - time)};
}

Timeline tileChange() {
  constexpr int last = 65;
  Timeline t(last + 1);
  t.label("stoppoint", last + 1);

  const Layer& gust = t.group().during(2, last).at(stageMiddle);
  t.picture("common/effects/glow").in(gust).scaled(6).with(fadeOut(8, 30));
  // A bank of cloud hides the new tiles, and is blown off them row by row.
  for (int index = 0; index < 10; ++index) {
    // Two clouds share a row, the even index going left and the odd one right. Row 0 leaves on
    // frame 22 and row 4 on frame 38, whose fade ends on 38 + 8 + 14 = 60, before the group goes
    // after frame 65.
    const int row = index / 2;
    const float outward = index % 2 == 0 ? -1 : 1;
    const int leaves = 22 + 4 * row;
    t.picture("common/effects/cloud")
        .in(gust)
        .at(outward * (row % 2 == 0 ? 70 : 96), 72.0F * row - 140)
        .scaled(outward * 1.4F, 1.4F)
        .zoom({{2, 0.8}, {10, 1, Ease::back}})
        .shiftX({{2, 0}, {leaves, outward * 12}, {leaves + 22, outward * 190, Ease::in}})
        .with(fadeOut(leaves + 8, 14));
  }
  t.picture("common/effects/swirl")
      .in(gust)
      .tinted(palette::sky)
      .zoom({{2, 0.6}, {16, 2.2, Ease::out}, {50, 3.6, Ease::in}})
      .turn({{2, 0}, {50, 620}})
      .with(fadeOut(28, 20));
  t.picture("cutins/shouts/newTiles").in(gust).at(0, -112).with(popIn(4)).with(popOut(42, 10));
  for (int index = 0; index < 9; ++index) {
    const int glints = 42 + index;
    t.picture("common/effects/spark")
        .in(gust)
        .at(index * 67 % 280 - 140.0F, index * 33 - 132.0F)
        .zoom({{glints, 0}, {glints + 6, 0.9, Ease::out}, {glints + 14, 0}});
  }
  t.clip("skipbtn", touchPad(layout::stage)).hiddenDuring(1, 1).hiddenDuring(last + 1, last + 1);
  return t;
}

Timeline riichiDeclaration() {
  Timeline t(riichiHandsBack + 2);
  // The closing fade and zoom end on frame 82, which is also the timeline's length,
  // riichiHandsBack + 2. Their literal frames have to move along with that constant.
  const Layer& scene = t.group()
                           .from(2)
                           .at(stageMiddle)
                           .with(shake(riichiStickLands, 6))
                           .with(shake(riichiShout, 9))
                           .with(fadeOut(72, 10))
                           .zoom({{72, 1}, {82, 1.15, Ease::in}});
  t.picture("common/effects/glow").in(scene).scaled(7, 6).tinted(palette::night).with(fadeIn(2));
  addRays(t, palette::sky, 400).in(scene).scaled(1.4F).with(popIn(riichiShout));
  t.picture("common/effects/brush")
      .in(scene)
      .scaled(1.06F, 2.1F)
      .turned(-6)
      .tinted(palette::night)
      .stretchX({{2, 0}, {riichiStickLands, 1, Ease::out}});
  t.picture("portraits/rumika/icon").in(scene).at(-168, 8).scaled(1.2F).with(popIn(14));
  addShockWave(t, riichiStickLands, 4).in(scene);
  // The two equal keys hold the stick still from its landing on frame 8 until frame 27, when it
  // drops to make room for the word.
  t.picture("battle/quota/stick")
      .in(scene)
      .scaled(1.9F)
      .turn({{2, -300}, {riichiStickLands, -6, Ease::out}})
      .with(fadeIn(2, 3))
      .shift({{2, {-260, 20}},
              {riichiStickLands, {36, -4}, Ease::out},
              {riichiShout - 8, {36, -4}},
              {riichiShout, {44, 66}, Ease::back}});
  addShockWave(t, riichiShout, 5).in(scene).tinted(palette::gold);
  t.picture("cutins/shouts/riichi")
      .in(scene)
      .at(36, -20)
      .turned(-6)
      .scaled(0.94F)
      .with(stampIn(riichiShout - 6));
  return t;
}

}  // namespace rumika::timelines
