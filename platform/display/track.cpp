/*
 * Finds the value of a track at a frame. The keyframes on either side of it give a progress t from
 * 0 up to 1, the later one's ease bends t, and the result blends their two values.
 */
#include "platform/display/track.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rumika {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Negative until t reaches 1.7 / 2.7, about 0.63: windUp(0.3) is about -0.08.
float windUp(float t) {
  return t * t * (2.7F * t - 1.7F);
}

float bounce(float t) {
  constexpr float firstLanding = 0.4F;
  if (t < firstLanding) return t * t / (firstLanding * firstLanding);
  const float after = (t - firstLanding) / (1 - firstLanding);
  return 1 - 0.4F * (1 - after) * (1 - after) * std::abs(std::sin(2 * pi * after));
}

float eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::linear:
      return t;
    case Ease::in:
      return t * t * t;
    case Ease::out:
      return 1 - left * left * left;
    case Ease::inOut:
      return (1 - std::cos(pi * t)) / 2;
    case Ease::back:
      return 1 - windUp(left);
    case Ease::windUp:
      return windUp(t);
    case Ease::elastic:
      return 1 - left * left * left * std::cos(5 * pi * t);
    case Ease::bounce:
      return bounce(t);
    case Ease::jump:
      return 0;
  }
  return t;
}

}  // namespace

float Track::valueAt(int frame) const {
  if (frame >= keys.back().frame) return keys.back().value;
  if (frame <= keys.front().frame) return keys.front().value;

  // The checks above leave a keyframe on either side, so `to - 1` exists and the divisor is at
  // least 1, even where keyframes share a frame. `keys` must not be empty.
  const auto to =
      std::find_if(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.frame > frame; });
  const Keyframe& from = *(to - 1);
  const float t = static_cast<float>(frame - from.frame) / static_cast<float>(to->frame - from.frame);
  return from.value + (to->value - from.value) * eased(to->ease, t);
}

}  // namespace rumika
