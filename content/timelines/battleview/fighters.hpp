#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For the `SDEnsyutuPanel`, placed at (0, 0).
Timeline fighters();

}  // namespace rumika::timelines
