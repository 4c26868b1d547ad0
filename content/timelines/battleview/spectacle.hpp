#pragma once

#include <string_view>

#include "platform/display/timeline.hpp"

/// The fireworks of the big presentations. Those that return a timeline never end, and need no class.
namespace rumika::timelines {

/// A number from `low` to `high` that looks random but is fixed by `index` and `salt`. It keeps the looks
/// away from the game's own dice.
float scatter(int index, int salt, float low, float high);

/// Whitens the game area at `frame`, and clears within `ticks`.
void addFlash(Timeline& t, int frame, int ticks = 12, float strength = 0.7F);

/// Slowly turning rays, 400 across before they are scaled.
Layer& addRays(Timeline& t, Colour colour, int period = 900);

/// A shock wave and a ring of sparks that fly `reach` from the returned group at `frame`.
Layer& addBlast(Timeline& t, int frame, float reach, Colour colour, Clock clock = Clock::frame);

/// Streaks that race through `area` to the left, or to the right when `period` is negative.
Timeline speedLines(Rect area, int count, int period);

/// Paper of many colours that falls through the game area.
Timeline confetti(int count);

/// Rockets that burst one after another within `area`.
Timeline fireworks(Rect area, int count);

}  // namespace rumika::timelines
