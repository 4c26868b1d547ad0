/*
 * Animates a pointing hand that comes down on a place, may drag through further ones, lifts off
 * and returns to its start. A table gives each gesture its path on the battle screen and the turn
 * of the hand. pathOf hands out the path alone, while guideHand turns each row into a
 * demonstration on the frame numbered like its gesture.
 */
#include "content/timelines/story/tutorial_hand.hpp"

#include <algorithm>

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

struct Stroke {
  Gesture gesture;
  std::vector<Point> path;
  float degrees;
};

/// The finger lands off centre, and comes from the side that has room, so that captions stay in sight.
const std::vector<Stroke>& strokes() {
  // Built once and constant, so the references that strokeOf and pathOf return stay valid.
  static const std::vector<Stroke> all{
      {Gesture::pon, {layout::ponButton + Point{10, -18}}, 190},
      {Gesture::openMoves, {layout::specialMoveButton + Point{10, -20}}, 180},
      {Gesture::takeMove, {layout::specialMoveSlot(0) + Point{200, 4}}, -50},
      {Gesture::discard, {layout::handSlot(3) + Point{0, -18}}, 180},
  };
  return all;
}

const Stroke& strokeOf(Gesture gesture) {
  const auto& all = strokes();
  // Dereferenced unchecked: the gesture must have a row in the table, which `none` has not.
  return *std::find_if(all.begin(), all.end(),
                       [&](const Stroke& stroke) { return stroke.gesture == gesture; });
}

constexpr int touchDown = 16;
constexpr int ticksPerLink = 26;

/// Dots that the finger leaves behind it between two places.
void addTrail(Timeline& t, Point from, Point to, int start, int lift) {
  constexpr int dots = 4;
  for (int dot = 1; dot <= dots; ++dot) {
    // Multiplying first matters in whole numbers: from start 24 the dots are laid on 30, 37, 43
    // and 50, while `dot / dots` alone would be 0 for all but the last.
    const int laid = start + ticksPerLink * dot / dots;
    t.picture("tutorial/marks/trail")
        .at(from + (to - from) * (static_cast<float>(dot) / dots))
        .with(popIn(laid - 2, 6))
        .with(fadeOut(lift + 4));
  }
}

}  // namespace

const std::vector<Point>& pathOf(Gesture gesture) {
  return strokeOf(gesture).path;
}

Timeline demonstration(const std::vector<Point>& path, float degrees) {
  const int links = static_cast<int>(path.size()) - 1;
  const int setOff = touchDown + 8;
  // A path of one place lifts on 24 and lasts 54 frames. Two places lift on 62, after a rest of 12
  // at the end, and last 92.
  const int lift = setOff + links * ticksPerLink + (links > 0 ? 12 : 0);
  const int length = lift + 30;

  Timeline t(length);
  std::vector<PointKeyframe> way{{setOff, path.front()}};
  for (int link = 0; link < links; ++link) {
    addTrail(t, path[link], path[link + 1], way.back().frame, lift);
    way.push_back({way.back().frame + ticksPerLink, path[link + 1]});
  }
  // Holds the hand on the last place until it has risen; without this key it would glide back as
  // soon as it arrived.
  way.push_back({lift + 12, path.back()});
  way.push_back({length, path.front(), Ease::inOut});

  t.picture("common/effects/ring")
      .at(path.front())
      .scaled(0.2F)
      .tinted(palette::gold)
      .with(ripple(touchDown, 4, 24));
  // The group carries the travel and the turn, the picture in it the press, so the finger comes
  // down along its own slant.
  const Layer& wrist = t.group().shift(way).turned(degrees);
  // Height and zoom end on their values of frame 1, so the loop closes without a jump.
  t.picture("common/effects/pointer")
      .in(wrist)
      .shiftY({{1, 16}, {touchDown, 0, Ease::in}, {lift, 0}, {lift + 12, 16, Ease::out}})
      .zoom({{1, 1.08}, {touchDown, 0.92, Ease::in}, {lift, 0.92}, {lift + 12, 1.08, Ease::out}});
  return t;
}

Timeline guideHand() {
  // The last gesture gives the number of frames, 5; one added after it must take its place here.
  Timeline t = Timeline::still(static_cast<int>(Gesture::discard));
  for (const Stroke& stroke : strokes()) {
    t.clip(demonstration(stroke.path, stroke.degrees))
        .onFrame(static_cast<int>(stroke.gesture))
        .with(fadeIn(4, 10, Clock::entry));
  }
  return t;
}

}  // namespace rumika::timelines
