#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The frames of the cut-ins that their behaviour acts on: each shout lands on its impact, and each cut-in
// waits for a touch on its last frame before its "stoppoint".
inline constexpr int ronImpact = 7;
inline constexpr int ronSkippable = 20;
inline constexpr int ronWaiting = 40;
inline constexpr int tsumoImpact = 5;
/// The fanfare strikes up a frame ahead of the shout.
inline constexpr int tsumoFanfare = tsumoImpact - 1;
inline constexpr int tsumoWaiting = 49;

/// For a `RonCutinAnime`.
Timeline ronCutin();

/// For a `TumoAgariCutinAnime`.
Timeline tsumoCutin();

}  // namespace rumika::timelines
