#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// Seven pages of games, and a last frame that leads back to the first.
Timeline otherApps();

}  // namespace rumika::timelines
