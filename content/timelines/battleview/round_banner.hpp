#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `RoundStartAnime`; it is placed at (0, 0).
Timeline roundBanner();

}  // namespace rumika::timelines
