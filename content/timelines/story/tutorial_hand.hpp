#pragma once

#include <vector>

#include "platform/display/timeline.hpp"

/// The hand that shows the player what to do.
namespace rumika::timelines {

/// What the tutorial may be waiting for; the frames of `guideHand`.
enum class Gesture {
  none = 1,
  draw,
  pon,
  freeStart,
  openMoves,
  takeMove,
  discard,
  firstPick,
  pickPair,
  pickSingle,
  pickBlock,
  pickReplacement,
  lastPick,
};

/// Where the finger goes down, and the places that it is then drawn through. `none` has no path.
const std::vector<Point>& pathOf(Gesture gesture);
/// The stage cell on which a pick is shown to begin.
int firstCellOf(Gesture pick);

/// A hand that taps a path of one place, or drags along a longer one, over and over. It points upward,
/// unless it is turned by `degrees`.
Timeline demonstration(const std::vector<Point>& path, float degrees = 0);

/// Demonstrates each gesture on the battle screen.
Timeline guideHand();

}  // namespace rumika::timelines
