#pragma once

#include <vector>

namespace rumika {

/// How a value travels into a keyframe.
enum class Ease {
  linear,
  in,       ///< Starts slowly.
  out,      ///< Arrives slowly.
  inOut,    ///< Both; half a sine wave.
  back,     ///< Overshoots a little and settles.
  windUp,   ///< Draws back before it goes.
  elastic,  ///< Overshoots and wobbles.
  bounce,   ///< Falls and rebounds.
  jump,     ///< Holds the old value until the keyframe.
};

struct Keyframe {
  template <typename Number>
  constexpr Keyframe(int at, Number to, Ease by = Ease::linear)
      : frame(at), value(static_cast<float>(to)), ease(by) {}

  int frame;
  float value;
  Ease ease;
};

/// In rising order of frames. The first value holds before them and the last after.
using Keyframes = std::vector<Keyframe>;

/// What a track changes. Tracks add to `x`, `y` and `turn` (clockwise degrees) and multiply the others, so
/// any number of motions can share a layer.
enum class Channel { x, y, turn, zoom, stretchX, stretchY, alpha, red, green, blue };

/// What the frame numbers of a track count.
enum class Clock {
  frame,  ///< The frames of the layer's clip.
  entry,  ///< Ticks since the layer came into view, from 1. It runs on while the clip is stopped.
  loop,   ///< All ticks, round and round from 0 to the last keyframe.
};

struct Track {
  Channel channel;
  Clock clock;
  Keyframes keys;
  /// Ticks by which a loop runs ahead.
  int phase = 0;

  float valueAt(int frame) const;
};

}  // namespace rumika
