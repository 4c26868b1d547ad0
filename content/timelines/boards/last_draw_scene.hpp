#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// A candidate that is turned over shows its face on this frame; a hit goes on to win as its glory fades.
inline constexpr int candidateShown = 15;
inline constexpr int candidateWins = 79;

/// The scene's last frame, on which its board is open.
inline constexpr int lastDrawBoardFrame = 3;

Timeline lastDrawScene();

}  // namespace rumika::timelines
