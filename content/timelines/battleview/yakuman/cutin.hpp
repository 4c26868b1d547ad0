#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The frames of the yakuman film that its behaviour acts on. Its shots follow one another from
// `yakumanFirstShot`, and its soundtrack is a single cue, on `yakumanCall`.
inline constexpr int yakumanFirstShot = 2;
/// The heroine calls the order, in the first shot.
inline constexpr int yakumanCall = 45;
/// The film gives way to the hand.
inline constexpr int yakumanHandBack = 900;

Timeline yakumanCutin();

}  // namespace rumika::timelines
