#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The moments of the win presentation, which its behaviour keeps to.
/// The doors slam shut.
inline constexpr int winSlam = 9;
/// Light leaks through the doors; a hand worth nothing leaves before it.
inline constexpr int winSuspense = 30;
inline constexpr int winScored = winSuspense - 1;
/// The doors open on the hall.
inline constexpr int winOpening = 96;
inline constexpr int winTitled = 104;
/// The title shakes the screen.
inline constexpr int winTitleLands = winTitled + 5;
/// The title is called out as the shaking dies down.
inline constexpr int winTitleCalled = winTitleLands + 3;
/// The yaku list and the penalty seal enter.
inline constexpr int winListed = 136;
inline constexpr int winHandShown = 138;
inline constexpr int winTileShown = 152;
/// The share button appears, and takes presses, a frame ahead of the winning tile.
inline constexpr int winShareable = winTileShown - 1;
inline constexpr int winCounted = 188;
/// The OK button shows.
inline constexpr int winLength = 210;

Timeline winPresentation();

}  // namespace rumika::timelines
