#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

inline constexpr int opponentCount = 5;

/// The home ground of opponent 0 to 4, filling the game area, with its props in motion.
Timeline ground(int opponent);
/// The same with fewer pixels, to be scaled down to about half.
Timeline smallGround(int opponent);

/// All five, the ground of opponent n at frame n + 1.
Timeline grounds();

}  // namespace rumika::timelines
