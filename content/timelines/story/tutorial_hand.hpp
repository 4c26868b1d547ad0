#pragma once

#include <vector>

#include "platform/display/timeline.hpp"

/// The hand that shows the player what to do.
namespace rumika::timelines {

/// What a page that waits on the battle asks the player to do there; the frames of `guideHand`.
enum class Gesture {
  none = 1,
  pon,
  openMoves,
  takeMove,
  discard,
};

/// Where the finger goes down, and the places that it is then drawn through. `none` has no path.
const std::vector<Point>& pathOf(Gesture gesture);

/// A hand that taps a path of one place, or drags along a longer one, over and over. It points upward,
/// unless it is turned by `degrees`.
Timeline demonstration(const std::vector<Point>& path, float degrees = 0);

/// Demonstrates each gesture on the battle screen, and on frame 1 nothing.
Timeline guideHand();

}  // namespace rumika::timelines
