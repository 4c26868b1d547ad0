#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For the `EnemyDiscardPanel`, placed at (0, 0).
Timeline discardPanel();

}  // namespace rumika::timelines
