#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The scene's last frame, on which its board is open.
inline constexpr int lastDrawBoardFrame = 3;

Timeline lastDrawScene();

}  // namespace rumika::timelines
