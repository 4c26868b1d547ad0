#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline mainMenu();

}  // namespace rumika::timelines
