#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// A candidate that is turned over shows its face on this frame, and a hit rests on its last frame but one.
inline constexpr int candidateShown = 15;

/// The scene's last frame, on which its board is open.
inline constexpr int lastDrawBoardFrame = 3;

Timeline lastDrawScene();

}  // namespace rumika::timelines
