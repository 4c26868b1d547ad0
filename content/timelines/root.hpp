#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The whole game.
const Timeline& root();

}  // namespace rumika::timelines
