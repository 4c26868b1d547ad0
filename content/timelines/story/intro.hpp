#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The gale rises.
inline constexpr int introGale = 177;

/// For the `StartupIntro`: the studio's name in tiles, which a gale carries off. Its last frame is empty.
Timeline intro();

}  // namespace rumika::timelines
