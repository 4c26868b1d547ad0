#include "content/timelines/boards/stage.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/boards/board_pieces.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr int side = 5;
constexpr int cells = side * side;
constexpr Colour dimmed{0.66F, 0.68F, 0.72F};
constexpr Colour chained{1, 0.96F, 0.76F};
constexpr Rect rim{layout::stage.x - 10, layout::stage.y - 9, layout::stage.width + 20,
                   layout::stage.height + 18};

Timeline cellTile() {
  Timeline t(14);
  t.label("omote", 1).label("nothing", 7).label("blanktaore", 8).stopOn({1, 6, 7, 14});
  t.clip("p5", tileFace())
      .hiddenDuring(7, 7)
      .shiftY({{1, 0}, {2, -2}, {6, 0, Ease::in}})
      .tint({{7, palette::white}, {14, dimmed, Ease::out}});
  return t;
}

/// A still that carries the returned group to each cell on its `guideFrameOf`, and hides it past the last.
Layer& addCellFollower(Timeline& t) {
  constexpr int hidden = guideFrameOf(cells);
  std::vector<PointKeyframe> places;
  for (int cell = 0; cell < cells; ++cell) places.push_back({guideFrameOf(cell), layout::stageCell(cell)});
  return t.startOn(hidden).group().hiddenDuring(hidden, hidden).shift(places);
}

/// Brackets the head of the chain, and points at the neighbours that may come next. The chain runs on from
/// a row's end to the start of the next, and back, so an arrow leaves the grid there and another comes in
/// on the far side, at the cell that it leads to.
Timeline chainHead() {
  struct Way {
    int columns;
    int rows;
    float degrees;
  };
  constexpr Point reach{43, 45};
  Timeline t = Timeline::still(guideFrameOf(cells));
  const Layer& head = addCellFollower(t);
  t.picture("battle/stage/brackets").in(head).at(0, -3).with(pulse(0.05F, 36));
  for (const Way way : {Way{1, 0, 0}, Way{0, 1, 90}, Way{-1, 0, 180}, Way{0, -1, 270}}) {
    Layer& heading = t.group().in(head).at(way.columns * reach.x, way.rows * reach.y - 3).turned(way.degrees);
    std::vector<PointKeyframe> arrivals;
    for (int cell = 0; cell < cells; ++cell) {
      const int next = cell + way.columns + side * way.rows;
      if (next < 0 || next >= cells) continue;
      heading.onFrame(guideFrameOf(cell));
      const bool wraps = next / side != cell / side + way.rows;
      if (wraps) {
        arrivals.push_back({guideFrameOf(cell), layout::stageCell(next) - Point{way.columns * reach.x, 3}});
      }
    }
    t.picture("battle/stage/chevron").in(heading).sway(Channel::x, -2, 3, 36);
    if (arrivals.empty()) continue;
    Layer& arrival = t.group().during(1, 0).turned(way.degrees).shift(arrivals);
    for (const PointKeyframe& key : arrivals) arrival.onFrame(key.frame);
    t.picture("battle/stage/chevron").in(arrival).sway(Channel::x, -2, 3, 36);
  }
  return t;
}

/// Hangs on the cell that the next chain is bound to, until the cancel control unlocks it.
Timeline padlock() {
  Timeline t = Timeline::still(guideFrameOf(cells));
  const Layer& cell = addCellFollower(t);
  t.picture("common/icons/lock").in(cell).at(27, -33).scaled(0.56F).with(popIn(1, 10, Clock::entry));
  return t;
}

Timeline chainGuide() {
  Timeline mark = Timeline::still(guideFrameOf(cells));
  const Layer& place = addCellFollower(mark);
  mark.clip("count", Timeline::pictureSet("battle/chain-counts"))
      .in(place)
      .at(-15, 28)
      .scaled(0.95F)
      .with(popIn(1, 9, Clock::entry));

  Timeline t;
  t.clip("head", chainHead());
  t.clip("padlock", padlock());
  for (int index = 0; index < 3; ++index) t.clip(numbered("mark", index), mark);
  return t;
}

/// A reed blind that unrolls over one row.
Timeline blind() {
  constexpr float drop = layout::cellHeight;
  Timeline t(24);
  t.stopOn({1, 24});
  const Layer& laid = t.group().from(2);
  t.picture("battle/stage/blind")
      .in(laid)
      .clippedTo({-190, -drop / 2 - 2, 380, drop + 16})
      .shiftY({{2, -drop}, {24, 0, Ease::bounce}});
  t.picture("battle/stage/rod").in(laid).at(0, -drop / 2).with(popIn(2, 6));
  return t;
}

/// On frame 2 it lights the cancel control up and says what that does.
Timeline cancelReminder() {
  Timeline t = Timeline::still(2);
  const Layer& lit = t.group().onFrame(2).with(popIn(1, 10, Clock::entry));
  t.picture("common/effects/glow").in(lit).scaled(1.3F).tinted(palette::gold).additive();
  t.picture("battle/stage/cancelLit").in(lit).with(pulse(0.07F, 44));
  t.picture("battle/stage/cancelNote").in(lit).at(-46, 6).sway(Channel::x, -3, 0, 44);
  return t;
}

/// A mere shadow on frame 1, when there is no pick to use it in.
Timeline cancelPlaque() {
  Timeline t = Timeline::still(2);
  t.picture("battle/stage/cancel").onFrame(1).tinted(dimmed).faded(0.3F);
  t.picture("battle/stage/cancel").onFrame(2).fade({{1, 0.3}, {10, 1}}, Clock::entry);
  return t;
}

/// Tinged with gold after a chain was let go, and with red after one was blocked.
Timeline cancelControl() {
  Timeline t = Timeline::still(3).sinkWhenHeld();
  t.clip("plaque", cancelPlaque()).tint({{1, palette::white}, {2, {1, 0.95F, 0.8F}}, {3, {1, 0.84F, 0.8F}}});
  t.clip("reminder", cancelReminder());
  t.touchArea(Rect::centred(90, 76));  // Still wide enough while the stage is drawn back.
  return t;
}

Timeline grid() {
  Timeline t;
  addFramedPanel(t, "common/panels/jade", rim, 0.8F);
  for (int index = 0; index < cells; ++index) t.picture("common/tiles/slot").at(layout::stageCell(index));

  // New tiles slide in from under the top of the rim.
  const Layer& well = t.group().clippedTo({0, rim.y + 2, gameArea.width, gameArea.height});
  const Timeline face = stageCell();
  for (int index = 0; index < cells; ++index) {
    t.clip(numbered("p", index), face).in(well).at(layout::stageCell(index));
  }
  for (int row = 0; row < side; ++row) {
    t.clip(numbered("Ecover", row), blind()).at(layout::stageCell(row * side + side / 2));
  }
  t.clip("guide", chainGuide());
  t.clip("cancelbtn", cancelControl()).at(layout::cancelControl);
  for (int index = 0; index < cells; ++index) {
    t.clip(numbered("push", index), touchPad(Rect::centred(layout::cellWidth, layout::cellHeight)))
        .at(layout::stageCell(index));
  }
  t.clip("fallact", Timeline(20));
  return t;
}

}  // namespace

Timeline stageCell() {
  constexpr int glows = 106;
  Timeline t(131);
  t.label("select", 2).label("kettei", 20).label("nothing", 59).label("ndrop", 60).label("blank", 100);
  t.label("doradis", glows);

  const Layer& body =
      t.group()
          .shiftY({{1, 0}, {cellPicked, -6, Ease::back}, {cellPicked + 1, 0}})
          .zoom({{1, 1}, {4, 1.2, Ease::out}, {cellPicked, 1.02, Ease::inOut}, {cellPicked + 1, 1}})
          .shiftY({{59, 0}, {60, -layout::cellHeight}, {76, 0, Ease::bounce}})
          .stretchY({{65, 1}, {67, 0.92}, {71, 1, Ease::out}});
  t.picture("common/tile-glows/halo").in(body).during(2, cellPicked).with(pulse(0.03F, 36));
  t.clip("pai", cellTile())
      .in(body)
      .tint({{1, palette::white}, {3, chained}, {cellPicked, chained}, {cellPicked + 1, palette::white}});
  addShockWave(t, 2, 2.4F, 7).during(2, 8).scaled(0.5F);
  addDoraGlow(t).from(glows);
  return t;
}

Timeline stageHolder() {
  constexpr float back = layout::restingStageScale;
  constexpr Colour resting{0.8F, 0.8F, 0.84F};
  constexpr Point hinge{layout::stage.centre().x, layout::stage.y};
  constexpr int drawnBack = holderDrawnBack;
  constexpr int returned = holderReturned;
  constexpr int aside = holderAside;
  Timeline t(aside + 1);
  t.label("p1", 2).label("p2", drawnBack + 1).label("s2", returned + 1).label("p3", returned + 2);
  t.label("none", aside + 1).startOn(returned + 1);

  const Layer& stage = t.group()
                           .hiddenDuring(aside, aside + 1)
                           .at(hinge)
                           .zoom({{2, 1},
                                  {drawnBack, back, Ease::inOut},
                                  {drawnBack + 1, back},
                                  {returned, 1, Ease::back},
                                  {returned + 1, back},
                                  {returned + 2, 1}})
                           .tint({{2, palette::white},
                                  {drawnBack, resting},
                                  {18, palette::white},
                                  {returned, palette::white},
                                  {returned + 1, resting},
                                  {returned + 2, palette::white}})
                           .stretchY({{returned + 2, 1}, {aside, 0, Ease::in}})
                           .stretchY({{1, 0}, {9, 1, Ease::out}}, Clock::entry);
  t.clip("pais", grid()).in(stage).at(Point{} - hinge);
  // The stage is gone at once, and its empty rim folds up after it.
  const Layer& folding = t.group().onFrame(aside + 1).at(hinge).scaled(back).tinted(resting).stretchY(
      {{1, 1}, {10, 0, Ease::out}}, Clock::entry);
  addFramedPanel(t, "common/panels/jade", {rim.x - hinge.x, rim.y - hinge.y, rim.width, rim.height}, 0.8F)
      .in(folding);
  t.picture("battle/stage/asideNote").onFrame(aside).at(hinge.x, 462).with(fadeIn(1, 10, Clock::entry));
  return t;
}

}  // namespace rumika::timelines
