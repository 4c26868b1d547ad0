/*
 * Builds up a layer's description and works out from it where the layer is at a given moment.
 * Setters for the place of rest fold their values into one array of channels, while motions are
 * kept as tracks. `place` starts from a copy of that array, applies each track's reading and joins
 * the result to the outer placement. It doesn't ask whether the layer is present or hidden, so a
 * caller has to check `presentOn` and `hiddenOn` itself.
 */
#include "platform/display/layer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/fail.hpp"

namespace rumika {
namespace {

/// One component of keyframes whose values are points or colours.
template <typename Compound, typename Value>
Keyframes component(const std::vector<Compound>& keys, float Value::*member) {
  Keyframes result;
  for (const Compound& key : keys) result.emplace_back(key.frame, key.value.*member, key.ease);
  return result;
}

// A loop's last key gives its period, which must not be 0. Adding the period before the last
// remainder keeps a negative phase in range: with period 40, tick 95 and phase -50 it reads (15 +
// 40 - 10) % 40 = 5.
int reading(const Track& track, Moment moment) {
  if (track.clock == Clock::frame) return moment.frame;
  if (track.clock == Clock::entry) return moment.sinceEntry;
  const int period = track.keys.back().frame;
  return (static_cast<int>(moment.tick % period) + period + track.phase % period) % period;
}

}  // namespace

Layer::Layer(int index, Content content) : index_(index), content_(std::move(content)) {}

Layer& Layer::during(int first, int last) {
  spans_.push_back({first, last});
  return *this;
}

Layer& Layer::from(int first) {
  return during(first, std::numeric_limits<int>::max());
}

Layer& Layer::hiddenDuring(int first, int last) {
  hiddenSpans_.push_back({first, last});
  return *this;
}

Layer& Layer::in(const Layer& group) {
  // Indexes fall strictly from layer to group, so a chain of groups can't form a ring.
  if (group.index_ >= index_) fail("a layer can only follow an earlier one", std::to_string(index_));
  group_ = group.index_;
  return *this;
}

// Adds to the place of rest instead of replacing it: `at(10, 0)` called twice rests at x 20.
// Scales, alpha and tint multiply in the same way.
Layer& Layer::at(float x, float y) {
  return rest(Channel::x, x).rest(Channel::y, y);
}

Layer& Layer::scaled(float x, float y) {
  return rest(Channel::stretchX, x).rest(Channel::stretchY, y);
}

Layer& Layer::turned(float degrees) {
  return rest(Channel::turn, degrees);
}

Layer& Layer::faded(float alpha) {
  return rest(Channel::alpha, alpha);
}

Layer& Layer::tinted(Colour colour) {
  return rest(Channel::red, colour.red).rest(Channel::green, colour.green).rest(Channel::blue, colour.blue);
}

Layer& Layer::additive() {
  additive_ = true;
  return *this;
}

Layer& Layer::clippedTo(Rect area) {
  clip_ = area;
  return *this;
}

Layer& Layer::opaque() {
  opaque_ = true;
  return *this;
}

Layer& Layer::animate(Track track) {
  const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; };
  // Two keys may share a frame, since only a falling frame number counts as out of order. An empty
  // track is refused because `reading` takes the last key of a loop.
  if (track.keys.empty() || !std::is_sorted(track.keys.begin(), track.keys.end(), earlier)) {
    std::string frames;
    for (const Keyframe& key : track.keys) frames += std::to_string(key.frame) + ' ';
    fail("keyframes out of order", frames);
  }
  tracks_.push_back(std::move(track));
  return *this;
}

Layer& Layer::shiftX(Keyframes keys, Clock clock) {
  return animate({Channel::x, clock, std::move(keys)});
}

Layer& Layer::shiftY(Keyframes keys, Clock clock) {
  return animate({Channel::y, clock, std::move(keys)});
}

Layer& Layer::shift(const std::vector<PointKeyframe>& keys, Clock clock) {
  return shiftX(component(keys, &Point::x), clock).shiftY(component(keys, &Point::y), clock);
}

Layer& Layer::turn(Keyframes keys, Clock clock) {
  return animate({Channel::turn, clock, std::move(keys)});
}

Layer& Layer::zoom(Keyframes keys, Clock clock) {
  return animate({Channel::zoom, clock, std::move(keys)});
}

Layer& Layer::stretchX(Keyframes keys, Clock clock) {
  return animate({Channel::stretchX, clock, std::move(keys)});
}

Layer& Layer::stretchY(Keyframes keys, Clock clock) {
  return animate({Channel::stretchY, clock, std::move(keys)});
}

Layer& Layer::fade(Keyframes keys, Clock clock) {
  return animate({Channel::alpha, clock, std::move(keys)});
}

Layer& Layer::tint(const std::vector<ColourKeyframe>& keys, Clock clock) {
  return animate({Channel::red, clock, component(keys, &Colour::red)})
      .animate({Channel::green, clock, component(keys, &Colour::green)})
      .animate({Channel::blue, clock, component(keys, &Colour::blue)});
}

// The first and last keys hold the same value, so the loop closes without a jump. A period of 60
// puts the keys on 0, 30 and 60.
Layer& Layer::sway(Channel channel, float one, float other, int period, int phase) {
  return animate({channel,
                  Clock::loop,
                  {{0, one}, {period / 2, other, Ease::inOut}, {period, one, Ease::inOut}},
                  phase});
}

Layer& Layer::spin(int period) {
  // Key frames must rise, so the sign of the period goes into the angle: -90 gives keys 0 and 90
  // with angles 0 and -360.
  return turn({{0, 0}, {std::abs(period), period < 0 ? -360 : 360}}, Clock::loop);
}

bool Layer::presentOn(int frame) const {
  // No spans at all means present on every frame, whereas no hidden spans means hidden on none.
  return spans_.empty() || covers(spans_, frame);
}

bool Layer::hiddenOn(int frame) const {
  return covers(hiddenSpans_, frame);
}

Placement Layer::place(const Placement& outer, Moment moment) const {
  Values values = rest_;
  for (const Track& track : tracks_) apply(values, track.channel, track.valueAt(reading(track, moment)));
  // These names must stand in the order of `Channel`, by which `apply` indexes the array.
  const auto& [x, y, degrees, zoom, stretchX, stretchY, alpha, red, green, blue] = values;

  Point along{1, 0};
  if (degrees != 0) {
    constexpr float radiansPerDegree = 0.017453293F;
    along = {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
  }
  // The second axis is the first turned by a quarter, so 90 degrees gives axes (0, 1) and (-1, 0)
  // before scaling; with y downward, that is clockwise.
  const Transform local{along * (zoom * stretchX), Point{-along.y, along.x} * (zoom * stretchY), {x, y}};

  // The clip area goes through the outer transform, not the local one, which is why it stays still
  // while the layer moves. Under a turned outer transform it becomes the upright rectangle around
  // the area.
  return {outer.transform * local, outer.tint * Colour{red, green, blue},
          outer.alpha * std::clamp(alpha, 0.0F, 1.0F), outer.additive || additive_,
          clip_ ? outer.clip.intersection(outer.transform.bounds(*clip_)) : outer.clip};
}

bool Layer::covers(const std::vector<Span>& spans, int frame) {
  return std::any_of(spans.begin(), spans.end(),
                     [&](Span span) { return frame >= span.first && frame <= span.last; });
}

void Layer::apply(Values& values, Channel channel, float value) {
  float& target = values[static_cast<std::size_t>(channel)];
  // Channels up to `turn` are offsets and add up; the rest are factors. Hence `rest_` starts with
  // three zeros and seven ones, and a resting alpha of 0.5 under a track value of 0.5 gives 0.25.
  target = channel <= Channel::turn ? target + value : target * value;
}

Layer& Layer::rest(Channel channel, float value) {
  apply(rest_, channel, value);
  return *this;
}

}  // namespace rumika
