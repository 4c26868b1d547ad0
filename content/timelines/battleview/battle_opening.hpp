#pragma once

#include <array>

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The moments of the battle's opening, which its behaviour keeps to.
/// The halves slam together and cover the screen until they part, and the battle is set up beneath them.
inline constexpr int openingSlam = 9;
inline constexpr int openingSetUp = openingSlam + 10;
inline constexpr int openingSkippable = 26;
inline constexpr int openingVersus = 45;
/// The heroine shouts.
inline constexpr int openingShout = 64;
/// The call is stamped, a seal on each beat of its own clip.
inline constexpr int openingStamp = 98;
inline constexpr std::array openingStampBeats{2, 6, 10, 14};
inline constexpr int openingStampLength = 19;
/// Where a skip lands.
inline constexpr int openingGong = 140;
inline constexpr int openingParting = 154;
/// The hand's tiles are laid out as the halves draw back.
inline constexpr int openingTraySet = openingParting + 2;
inline constexpr int openingLength = 170;
/// The round banner begins, to be uncovered as the halves leave the screen.
inline constexpr int openingBannerStarts = openingLength - 5;

Timeline battleOpening();

}  // namespace rumika::timelines
