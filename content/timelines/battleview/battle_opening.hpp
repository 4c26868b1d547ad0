#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline battleOpening();

}  // namespace rumika::timelines
