#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline winPresentation();

}  // namespace rumika::timelines
