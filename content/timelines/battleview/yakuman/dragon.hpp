#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// How far the dragon should be moved in a tick for its body to follow in the track of its head.
inline constexpr float dragonSpeed = 22.0F / 3;

/// A golden dragon that swims on the spot, to the right. Its head is at the origin and it is 1,000 long.
Timeline dragon();

}  // namespace rumika::timelines
