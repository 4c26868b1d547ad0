#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `RoundStartAnime`; it is placed at (0, 0).
Timeline roundBanner();
// The moments of the round banner, which its behaviour keeps to.
/// The fighters take their stance while the hand's name stands on the unrolled scroll.
inline constexpr int roundBannerStance = 31;
/// The hand's name gives way to the call to begin, stamped in again.
inline constexpr int roundBannerRestamp = 60;
/// The scroll rolls up and the words pop away: "stoppoint", where a skip lands.
inline constexpr int roundBannerClosing = 101;
/// Gone, and the hand begins.
inline constexpr int roundBannerHandOpens = 115;

}  // namespace rumika::timelines
