#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `RoundStartAnime`; it is placed at (0, 0). Its caption is stamped in again on `roundBannerRestamp`,
/// and it closes from "stoppoint".
Timeline roundBanner();
inline constexpr int roundBannerRestamp = 60;

}  // namespace rumika::timelines
