#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The frames of the story movie that its sounds keep to. A shot with a spoken line starts on the frame of its
// voice cue; the others after `movieMusic` are cut to its bars of 91.7 frames.
inline constexpr int movieDoorsOpen = 8;
inline constexpr int movieDelivery = 63;
inline constexpr int movieGaleStrikes = 153;
/// Within that shot, the lord of the gale laughs.
inline constexpr int movieLaugh = 181;
inline constexpr int movieShout = 397;
/// Within that shot, the music starts.
inline constexpr int movieMusic = 416;
inline constexpr int movieUphill = 440;
inline constexpr int movieWinningTile = 861;
inline constexpr int movieDisbelief = 893;
inline constexpr int movieServed = 941;
/// The last shot, over which her title shines.
inline constexpr int movieTitle = 1052;
inline constexpr int movieLength = 1150;

/// The frame within the shot that starts on `shotStart` for a frame of the movie.
constexpr int shotFrame(int movieFrame, int shotStart) {
  return movieFrame - shotStart + 1;
}

/// For the `OPmovie`.
Timeline storyMovie();

}  // namespace rumika::timelines
