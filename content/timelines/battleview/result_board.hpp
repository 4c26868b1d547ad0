#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The moments of the result board, which its behaviour keeps to.
/// The referee calls the end of the battle.
inline constexpr int resultCall = 10;
inline constexpr int resultVerdict = 100;
/// The bill slides in, over a stage that has been cleared the frame before.
inline constexpr int resultBillOpens = 166;
inline constexpr int resultStageCleared = resultBillOpens - 1;
inline constexpr int resultLines = 186;
/// The gains are shown and the controls offered.
inline constexpr int resultGains = 196;

/// For a `BattleResultBoard`; it is placed at (0, 0).
Timeline resultBoard();

}  // namespace rumika::timelines
