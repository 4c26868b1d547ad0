#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// How far the bar of the experience gauge travels from empty to full.
inline constexpr float experienceGaugeLength = 458;

Timeline statusBoard();

}  // namespace rumika::timelines
