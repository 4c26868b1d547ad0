#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The frame of the gacha screen on which it has arrived and the machine takes touches.
inline constexpr int gachaArrived = 9;
// The frames of a capsule that its behaviour acts on: it cracks open, shows its prize and rests open.
inline constexpr int gachaCracks = 12;
inline constexpr int gachaPrizeShows = 19;
inline constexpr int gachaOpened = 35;

Timeline gachaScreen();

}  // namespace rumika::timelines
