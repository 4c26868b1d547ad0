#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The moments of the title, which its behaviour keeps to.
/// Four tiles slam down, one every interval.
inline constexpr int titleFirstStamp = 4;
inline constexpr int titleStampInterval = 11;
inline constexpr int titleStamps = 4;
/// The logo rings in.
inline constexpr int titleChime = 52;
/// The start button waits for a touch, and the title leaves from the frame after.
inline constexpr int titleWaiting = 81;
inline constexpr int titleLeaving = 82;
inline constexpr int titleLast = 101;

Timeline title();

}  // namespace rumika::timelines
