#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The plaque between the gauges, placed at (0, 0).
Timeline roundInfo();

/// For a `DoraIndicatorDisplay`: a centred row of four full-sized tiles, and those of the ura-dora
/// in a second row around `uraPlace`.
Timeline doraIndicators(Point uraPlace = {});

}  // namespace rumika::timelines
