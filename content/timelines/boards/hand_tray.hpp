#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

inline constexpr int handSlots = 13;
inline constexpr float handTileScale = 0.72F;

/// For a `HandTrayPanel`: as large as `layout::handTray`, and centred on its origin. Played from "set", it
/// bobs as the tiles fall and rests on `handTraySet`; from "in", the frame after, it bobs again and rests on
/// `handTrayIn`.
Timeline handTray();
inline constexpr int handTraySet = 9;
inline constexpr int handTrayIn = 15;

/// For a `FuroPanel`. Placed on the same point as a tray, it lays the melds in from the tray's right end.
Timeline furoPanel();

}  // namespace rumika::timelines
