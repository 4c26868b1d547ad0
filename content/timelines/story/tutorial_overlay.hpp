#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline tutorialOverlay();

}  // namespace rumika::timelines
