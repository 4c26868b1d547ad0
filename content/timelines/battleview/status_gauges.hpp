#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The bars are moved sideways in units of their own, which the panel scales to its windows.
/// A hit point bar is full at 0, and empty this far to the left.
inline constexpr int lifeBarLength = 410;
inline constexpr float skillBarLength = 400;
/// Where the skill bars are full. The heroine's empties to the left, the opponent's to the right.
inline constexpr float heroineSkillBarFull = 50;
inline constexpr float opponentSkillBarFull = 585;

/// The top of the battle screen, placed at (0, 0).
Timeline statusGauges();

/// Frame n lights n - 1 of four flames.
Timeline skillLamp();

}  // namespace rumika::timelines
