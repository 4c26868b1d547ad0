#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The menu's scroll rests unrolled until it winds up again, from its "makitori".
inline constexpr int scrollWinding = 22;
/// The frames on which the way back to the main page begins and ends.
inline constexpr int backBegins = 100;
inline constexpr int backEnds = 120;

Timeline mainMenu();

}  // namespace rumika::timelines
