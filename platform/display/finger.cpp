#include "platform/display/finger.hpp"

#include <cmath>

#include "platform/display/tree_walk.hpp"

namespace rumika {
namespace {

struct Surveyor {
  static constexpr bool showsPresses = false;

  std::vector<PlacedArea>& areas;

  static bool wants(const Layer& layer) {
    const auto* child = std::get_if<Layer::Child>(&layer.content());
    return child != nullptr ? child->timeline->takesTouches()
                            : std::holds_alternative<Layer::TouchArea>(layer.content());
  }

  /// A window that is still fading in already stops touches.
  static bool enters(const Placement& /*placement*/) { return true; }

  bool visit(const Clip& clip, const Layer& layer, const Placement& placement) {
    const Rect area = placement.transform.bounds(std::get<Layer::TouchArea>(layer.content()).area);
    // NOLINTNEXTLINE(*-const-cast): the walk only reads, but the tree is the finger's own to change.
    areas.push_back({const_cast<Clip*>(&clip), area.intersection(placement.clip)});
    return true;
  }
};

/// A move is followed in steps of half a unit; only one far longer than the screen gets longer steps.
int stepsAlong(Point way) {
  return static_cast<int>(std::min(2 * std::hypot(way.x, way.y), 4096.0F)) + 1;
}

}  // namespace

void Finger::down(Point place) {
  if (std::exchange(down_, true)) return;
  place_ = place;
  survey();
  passOver(ownerAt(place));
  send(over_, Touch::press);
}

void Finger::moveTo(Point place) {
  if (!down_) return;
  const Point start = std::exchange(place_, place);
  const int steps = stepsAlong(place - start);
  survey();
  for (int step = 1; step <= steps; ++step) {
    const Point next =
        place + (start - place) * (static_cast<float>(steps - step) / static_cast<float>(steps));
    if (passOver(ownerAt(next))) survey();  // A handler may have changed the screen.
  }
}

void Finger::up(Point place) {
  moveTo(place);
  Clip* const owner = lift();
  for (const Touch touch : {Touch::release, Touch::leave, Touch::rollOut}) send(owner, touch);
}

void Finger::cancel() {
  send(lift(), Touch::rollOut);
}

const std::vector<PlacedArea>& Finger::survey() {
  areas_.clear();
  Surveyor surveyor{areas_};
  TreeWalk::run(root_, {}, surveyor);
  return areas_;
}

Clip* Finger::ownerAt(Point place) const {
  for (const PlacedArea& placed : areas_) {
    if (placed.area.contains(place)) return placed.owner;
  }
  return nullptr;
}

bool Finger::passOver(Clip* owner) {
  if (owner == over_) return false;
  Clip* const left = std::exchange(over_, owner);
  if (left != nullptr) left->held_ = false;
  if (owner != nullptr) owner->held_ = true;
  send(left, Touch::leave);
  send(owner, Touch::enter);
  return true;
}

Clip* Finger::lift() {
  down_ = false;
  if (over_ != nullptr) over_->held_ = false;
  return std::exchange(over_, nullptr);
}

void Finger::send(Clip* owner, Touch touch) {
  if (owner == nullptr || !owner->isVisible()) return;
  if (const Clip* target = owner->handlerOf(touch)) {
    // A copy, since a handler may replace itself or reset its clip.
    const Clip::Action handler = target->touchHandlers_[static_cast<std::size_t>(touch)];
    handler();
  }
}

}  // namespace rumika
