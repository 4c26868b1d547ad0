#pragma once

#include <span>

#include "content/text/battle_help.hpp"
#include "platform/display/timeline.hpp"

namespace rumika::timelines {

inline constexpr Rect helpBalloonArea = Rect::centred(404, 112);

/// A balloon that shows each of `helps` on the frame of its picture.
Timeline helpBalloon(std::span<const texts::Help> helps);

}  // namespace rumika::timelines
