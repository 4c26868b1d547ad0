#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For the `OPmovie`.
Timeline storyMovie();

}  // namespace rumika::timelines
