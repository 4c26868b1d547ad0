#include "content/timelines/battleview/discards.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr int thrown = 2;
constexpr int putAway = 25;
constexpr float newestScale = 0.68F;
constexpr float olderScale = 0.6F;

Point slotPlace(int slot) {
  return layout::newestDiscard + Point{slot == 0 ? 0 : 8 + 41.0F * slot, 0};
}

float slotScale(int slot) {
  return slot == 0 ? newestScale : olderScale;
}

Timeline slot() {
  constexpr Colour dim{0.5F, 0.5F, 0.55F};
  Timeline t = Timeline::still(3);
  t.picture("common/tiles/back").onFrame(3).tinted(dim);
  t.clip("p5", tileFace()).hiddenDuring(2, 2).tint({{2, palette::white}, {3, dim}});
  t.picture("common/marks/called").onFrame(3);
  return t;
}

/// Makes room for the new tile.
Motion moveUp(int slot) {
  return [=](Layer& layer) {
    layer.shift({{thrown + 4, {}}, {discardLanded - 3, slotPlace(slot + 1) - slotPlace(slot), Ease::inOut}})
        .zoom({{thrown + 4, 1}, {discardLanded - 3, slotScale(slot + 1) / slotScale(slot)}});
  };
}

/// The last slot leaves its place to be the tile that the opponent tosses into the first.
void toss(Layer& layer) {
  const Point hand = layout::opponentFeet + Point{-70, -120} - slotPlace(3);
  const float across = slotPlace(0).x - slotPlace(3).x;
  const float size = newestScale / olderScale;
  layer.shiftX({{1, 0}, {thrown, hand.x}, {discardLanded, across}})
      .shiftY({{1, 0}, {thrown, hand.y}, {discardLanded - 5, -16, Ease::out}, {discardLanded, 0, Ease::in}})
      .turn({{1, 0}, {thrown, 300}, {discardLanded - 2, 0, Ease::out}})
      .zoom({{1, 1},
             {thrown, 0.4},
             {discardLanded - 6, 1.7, Ease::out},
             {discardLanded, size * 0.92F, Ease::in},
             {discardSettled, size, Ease::out}});
}

}  // namespace

Timeline discardPanel() {
  Timeline t(putAway);
  t.label("normal", 1).label("SUTE", thrown).label("none", putAway);

  const Layer& panel = t.group().hiddenDuring(putAway, putAway);
  t.picture("battle/frame/discards").in(panel).at(layout::discards.centre());
  for (int index = 0; index < 4; ++index) {
    t.clip(numbered("SUTEPAI", index), slot())
        .in(panel)
        .at(slotPlace(index))
        .scaled(slotScale(index))
        .with(index < 3 ? moveUp(index) : Motion(toss));
  }
  addShockWave(t, discardLanded, 2, discardSettled - discardLanded)
      .during(discardLanded, discardSettled)
      .at(slotPlace(0))
      .scaled(0.45F);
  return t;
}

}  // namespace rumika::timelines
