#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// A thrown discard lands, and the row has settled.
inline constexpr int discardLanded = 19;
inline constexpr int discardSettled = 24;

/// For the `EnemyDiscardPanel`, placed at (0, 0).
Timeline discardPanel();

}  // namespace rumika::timelines
