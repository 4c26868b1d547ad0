/*
 * Makes each shared motion as a closure that holds copies of its arguments and, when called with a
 * layer, adds keyframes or sways to it. Motions that happen once are timed from `frame`; the
 * others loop by a period. No motion keeps state of its own, so one can serve several layers.
 */
#include "content/timelines/common/motions.hpp"

namespace rumika::timelines {

Motion popIn(int frame, int ticks, Clock clock) {
  return [=](Layer& layer) { layer.zoom({{frame, 0}, {frame + ticks, 1, Ease::back}}, clock); };
}

Motion popOut(int frame, int ticks) {
  return [=](Layer& layer) { layer.zoom({{frame, 1}, {frame + ticks, 0, Ease::windUp}}); };
}

Motion stampIn(int frame, int ticks, Clock clock) {
  return [=](Layer& layer) {
    // With `frame` 10 and `ticks` 6, the zoom falls from 2.6 to 0.92 at 16 and settles at 1 on 22,
    // so the whole motion outlasts `ticks` by six.
    layer.zoom({{frame, 2.6}, {frame + ticks, 0.92, Ease::in}, {frame + ticks + 6, 1, Ease::back}}, clock)
        .with(fadeIn(frame, ticks, clock));
  };
}

Motion fadeIn(int frame, int ticks, Clock clock) {
  return [=](Layer& layer) { layer.fade({{frame, 0}, {frame + ticks, 1}}, clock); };
}

Motion fadeOut(int frame, int ticks, Clock clock) {
  return [=](Layer& layer) { layer.fade({{frame, 1}, {frame + ticks, 0}}, clock); };
}

Motion slideIn(int frame, Point offset, int ticks, Clock clock) {
  return [=](Layer& layer) { layer.shift({{frame, offset}, {frame + ticks, {}, Ease::out}}, clock); };
}

Motion slideOut(int frame, Point offset, int ticks) {
  return [=](Layer& layer) { layer.shift({{frame, {}}, {frame + ticks, offset, Ease::in}}); };
}

Motion shake(int frame, float strength, int ticks, Clock clock) {
  return [=](Layer& layer) {
    std::vector<PointKeyframe> keys{{frame, {}}};
    Point direction{0.6F, 0.8F};
    // Strength 8 over 12 ticks gives a swing of 7.3 at tick 1 and 0.7 at tick 11, before the last
    // key brings the layer to rest.
    for (int tick = 1; tick < ticks; tick += 2) {
      keys.push_back({frame + tick, direction * (strength * static_cast<float>(ticks - tick) / ticks)});
      // Turns (0.6, 0.8) into (-0.8, -0.6) and back. Both have length 1, so `strength` is the
      // distance moved.
      direction = {-direction.y, -direction.x};
    }
    keys.push_back({frame + ticks, {}});
    layer.shift(keys, clock);
  };
}

Motion ripple(int frame, float size, int ticks, Clock clock) {
  return [=](Layer& layer) {
    layer.zoom({{frame, 1}, {frame + ticks, size, Ease::out}}, clock)
        .fade({{frame - 1, 0}, {frame, 1}, {frame + ticks, 0}}, clock);
  };
}

Motion pulse(float amount, int period) {
  return [=](Layer& layer) { layer.sway(Channel::zoom, 1, 1 + amount, period); };
}

Motion bob(float height, int period, int phase) {
  return [=](Layer& layer) { layer.sway(Channel::y, -height, height, period, phase); };
}

Motion drift(Point way, int period, int phase) {
  return [=](Layer& layer) {
    // The layer is unseen at both ends of the period, which hides its jump back to the start. The
    // three channels need the same phase for that.
    const Keyframes seen{{0, 0}, {period / 6, 1}, {period * 3 / 4, 1}, {period, 0}};
    layer.animate({Channel::x, Clock::loop, {{0, 0}, {period, way.x}}, phase})
        .animate({Channel::y, Clock::loop, {{0, 0}, {period, way.y}}, phase})
        .animate({Channel::alpha, Clock::loop, seen, phase});
  };
}

Motion inTurn(Language language) {
  constexpr int turn = 600;
  return [=](Layer& layer) {
    // One cycle is 1200 ticks, seen for the first half. English starts half a cycle apart, so one
    // word fades in as the other has gone.
    layer.animate({Channel::alpha,
                   Clock::loop,
                   {{0, 0}, {10, 1}, {turn - 10, 1}, {turn, 0}, {2 * turn, 0}},
                   language == Language::english ? turn : 0});
  };
}

}  // namespace rumika::timelines
