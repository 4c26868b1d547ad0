#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline gachaScreen();

}  // namespace rumika::timelines
