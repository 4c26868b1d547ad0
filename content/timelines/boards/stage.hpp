#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// A stage cell that is picked, from its "select", rests on this frame, lit as a link of the chain.
inline constexpr int cellPicked = 9;

/// For a `PaiCellDisplay`, centred. Its labels begin its segments: its glow as a dora, from "doradis", runs
/// round to its last frame but one.
Timeline stageCell();

/// For a `StageGridHolderAnime`, in screen coordinates.
Timeline stageHolder();

}  // namespace rumika::timelines
