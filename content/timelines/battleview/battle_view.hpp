#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline battleView();

}  // namespace rumika::timelines
