#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// A stage cell that is picked, from its "select", rests on this frame, lit as a link of the chain.
inline constexpr int cellPicked = 9;

/// The chain guide's head, padlock and marks stand on cell n on this frame; on any frame past the last cell's
/// they are hidden.
constexpr int guideFrameOf(int cell) {
  return cell + 1;
}

/// For a `PaiCellDisplay`, centred. Its labels begin its segments: its glow as a dora, from "doradis", runs
/// round to its last frame but one.
Timeline stageCell();

// The frames of the stage holder that its behaviour stops or acts on. From "p1" the stage is drawn back to
// rest on `holderDrawnBack`; from "p2" it comes forward again by `holderReturned`; from "p3" it is put aside,
// and rests on `holderAside`.
inline constexpr int holderDrawnBack = 10;
inline constexpr int holderReturned = 24;
inline constexpr int holderAside = 31;

/// For a `StageGridHolderAnime`, in screen coordinates.
Timeline stageHolder();

}  // namespace rumika::timelines
