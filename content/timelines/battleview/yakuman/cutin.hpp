#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline yakumanCutin();

}  // namespace rumika::timelines
