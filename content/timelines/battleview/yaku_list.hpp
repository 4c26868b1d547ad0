#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `YakuListDisplay`: 420 wide and 410 high, from its top left corner.
Timeline yakuList();

/// For an `AgariPointDisplay`, centred.
Timeline winPoints();

}  // namespace rumika::timelines
