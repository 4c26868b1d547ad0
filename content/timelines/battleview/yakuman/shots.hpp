#pragma once

#include "platform/display/timeline.hpp"

/// The shots of the yakuman film, in which the heroine serves the house special. Each is as long as it is
/// shown, fills the game area and has its origin in the middle.
namespace rumika::timelines::yakumanShots {

/// The order comes in, and she calls it.
Timeline order();
Timeline cooking();
Timeline resolve();
Timeline rooftops();
Timeline moonLeap();
Timeline serving();
Timeline finale();

}  // namespace rumika::timelines::yakumanShots
