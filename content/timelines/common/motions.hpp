#pragma once

#include <functional>

#include "platform/display/layer.hpp"

/// Motions that many screens share, for `Layer::with`. Each leaves the layer at its place of rest, except
/// those that take it away.
namespace rumika::timelines {

using Motion = std::function<void(Layer&)>;

/// Grows from nothing, overshoots and settles.
Motion popIn(int frame, int ticks = 12, Clock clock = Clock::frame);
/// Shrinks to nothing.
Motion popOut(int frame, int ticks = 8);
/// Slams down from large, as a seal does, and lands at `frame` + `ticks`.
Motion stampIn(int frame, int ticks = 6, Clock clock = Clock::frame);
Motion fadeIn(int frame, int ticks = 8, Clock clock = Clock::frame);
Motion fadeOut(int frame, int ticks = 8, Clock clock = Clock::frame);
/// Comes in from `offset` away.
Motion slideIn(int frame, Point offset, int ticks = 12, Clock clock = Clock::frame);
/// Leaves for `offset` away.
Motion slideOut(int frame, Point offset, int ticks = 10);
/// Shakes, and calms down within `ticks`.
Motion shake(int frame, float strength = 8, int ticks = 12, Clock clock = Clock::frame);
/// Is seen only from `frame` on: swells to `size` times its own while it fades, like a shock wave.
Motion ripple(int frame, float size, int ticks = 18, Clock clock = Clock::frame);
/// Breathes for ever, as something does that asks to be touched.
Motion pulse(float amount = 0.05F, int period = 60);
/// Floats up and down for ever.
Motion bob(float height = 4, int period = 100, int phase = 0);
/// Travels by `way` every `period` ticks, fading in as it sets out and away as it arrives.
Motion drift(Point way, int period, int phase = 0);

enum class Language { japanese, english };
/// Where a label has room for one word only, its two languages take turns.
Motion inTurn(Language language);

}  // namespace rumika::timelines
