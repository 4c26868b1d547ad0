#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline lastDrawScene();

}  // namespace rumika::timelines
