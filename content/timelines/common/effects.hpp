#pragma once

#include "platform/display/timeline.hpp"

/// Effects that many screens share. Those that return a timeline never end, and need no class.
namespace rumika::timelines {

/// A number from `low` to `high` that looks random but is fixed by `index` and `salt`. It keeps the looks
/// away from the game's own dice.
float scatter(int index, int salt, float low, float high);

/// Whitens the game area at `frame`, and clears within `ticks`.
void addFlash(Timeline& t, int frame, int ticks = 12, float strength = 0.7F);

/// Slowly turning rays of light, 400 across before they are scaled.
Layer& addRays(Timeline& t, Colour colour, int period = 900);
/// The same in paint, for a ground too bright for light to show on.
Layer& addPaintedRays(Timeline& t, Colour colour, int period);

/// A ring of light that spreads from `frame` on, to `size` times its own.
Layer& addShockWave(Timeline& t, int frame, float size, int ticks = 18, Clock clock = Clock::frame);

/// A shock wave and a ring of sparks that fly `reach` from the returned group at `frame`.
Layer& addBlast(Timeline& t, int frame, float reach, Colour colour, Clock clock = Clock::frame);

/// Streaks that race through `area` to the left, or to the right when `period` is negative.
Timeline speedLines(Rect area, int count, int period);

/// Paper of many colours that falls through the game area.
Timeline confetti(int count);

/// Rockets that burst one after another within `area`.
Timeline fireworks(Rect area, int count);

}  // namespace rumika::timelines
