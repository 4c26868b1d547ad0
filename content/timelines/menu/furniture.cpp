/*
 * Supplies the menu's pages with their headings, frames, windows and marks. The page builders
 * return a new timeline, while the helpers that begin with `add` put a layer into the caller's
 * timeline and return it, so that the caller can go on to place or move it. `arrive` and `breathe`
 * work on a layer that exists already.
 */
#include "content/timelines/menu/furniture.hpp"

#include "content/timelines/common/grounds.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {

Timeline headedPage(std::string_view heading) {
  Timeline t;
  const Layer& plaque = t.group().at(gameArea.centre().x, headingY).with(popIn(1, 14, Clock::entry));
  t.picture("menu/scroll/plaque").in(plaque);
  t.picture("menu/headings/" + std::string(heading)).in(plaque).at(0, 1).scaled(0.92F);
  return t;
}

Timeline scrollPage(std::string_view heading) {
  Timeline t = headedPage(heading);
  t.clip("Mbackbtn", button(ButtonCaption::back, ButtonColour::back)).at(132, headingY);
  return t;
}

std::string figureOf(int opponent) {
  return std::string(opponentNames.at(opponent)) + "/figure";
}

Layer& addWindow(Timeline& timeline, Rect area) {
  return timeline.group().clippedTo(area.grown(-5));
}

Layer& addHomeGround(Timeline& timeline, int opponent, float height) {
  const float scale = height / gameArea.height;
  // Below a scale of 0.6 the ground with fewer pixels is enough. At scale 0.5 the ground's middle
  // lies at half the game area's centre, and the offset of minus that half brings it to the
  // origin.
  return timeline.clip(scale < 0.6F ? smallGround(opponent) : ground(opponent))
      .at(gameArea.centre() * -scale)
      .scaled(scale);
}

Layer& addDusk(Timeline& timeline, Rect area) {
  constexpr float side = 64;
  // Treats the picture as 64 each way: an area 128 wide stretches it by 2.
  return timeline.picture("menu/frames/dusk").at(area.centre()).scaled(area.width / side, area.height / side);
}

Layer& addFrame(Timeline& timeline, Rect area) {
  return timeline.panel("menu/frames/gold", area);
}

Layer& addSlip(Timeline& timeline, Rect area, Colour colour) {
  return timeline.panel("menu/frames/slip", area).tinted(colour);
}

Layer& addHalo(Timeline& timeline, Rect area) {
  return timeline.panel("menu/frames/halo", area.grown(12)).sway(Channel::alpha, 1, 0.7F, 70);
}

Layer& addPointer(Timeline& timeline) {
  return timeline.picture("common/effects/pointer")
      .turned(-20)
      .sway(Channel::x, 0, 5, 44)
      .sway(Channel::y, 0, 14, 44);
}

Timeline highlight(Rect area) {
  Timeline t(12);
  // Rests on frame 1, where no layer has begun, and again on 12 once halo and check mark have
  // settled.
  t.stopOn({1, 12});
  addHalo(t, area).from(2).zoom({{2, 1.08}, {12, 1, Ease::out}});
  t.picture("common/icons/check").from(2).at(area.right() - 18, area.y + 14).scaled(0.8F).with(popIn(2, 10));
  return t;
}

void arrive(Layer& layer, int turn) {
  const int start = 1 + 3 * turn;
  // The zoom jumps from 0 to 1 within one tick and so keeps the control without size until its
  // turn. Turn 3 starts at tick 10, is fully visible at 17 and in place at 24.
  layer.zoom({{start - 1, 0}, {start, 1}}, Clock::entry);
  layer.shiftY({{start, 26}, {start + 14, 0, Ease::back}}, Clock::entry).with(fadeIn(start, 7, Clock::entry));
}

void breathe(Layer& layer) {
  // Width shrinks a little while height grows, on the same period.
  layer.sway(Channel::stretchY, 1, 1.02F, 130).sway(Channel::stretchX, 1, 0.992F, 130);
}

}  // namespace rumika::timelines
