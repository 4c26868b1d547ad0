#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `BattleResultBoard`; it is placed at (0, 0).
Timeline resultBoard();

}  // namespace rumika::timelines
