#pragma once

#include "platform/display/timeline.hpp"

/// Both are placed at (0, 0).
namespace rumika::timelines {

/// For the `SkillHatudouAnime`.
Timeline skillCutin();
// The moments of the cut-in, which its behaviour keeps to.
/// The opponent's portrait sweeps in.
inline constexpr int skillCutinSweep = 5;
/// The backdrop's timer gives way to the skill, as the cut-in closes.
inline constexpr int skillCutinHandsBack = 105;

/// For the `HatudouBannerAnime`. It hands back to the battle as it closes, on `activationBannerHandsBack`.
Timeline activationBanner();
inline constexpr int activationBannerHandsBack = 46;

}  // namespace rumika::timelines
