#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For the `OugiSelectWindow`, placed at (0, 0).
Timeline specialMoveWindow();

}  // namespace rumika::timelines
