#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline title();

}  // namespace rumika::timelines
