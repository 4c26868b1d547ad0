#pragma once

#include "platform/display/timeline.hpp"

/// Both are placed at (0, 0).
namespace rumika::timelines {

/// For the `SkillHatudouAnime`.
Timeline skillCutin();

/// For the `HatudouBannerAnime`.
Timeline activationBanner();

}  // namespace rumika::timelines
