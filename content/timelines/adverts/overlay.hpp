#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// All that lies over the game: the banner, the web strip, the notice and the full-screen adverts.
const Timeline& overlay();

}  // namespace rumika::timelines
