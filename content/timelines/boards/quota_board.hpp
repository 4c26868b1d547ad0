#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `NormaQueueDisplay`: as large as `layout::quotaBoard`, and centred on its origin.
Timeline quotaBoard();

/// For a `NormaReachWindow`, in screen coordinates.
Timeline quotaWindow();

}  // namespace rumika::timelines
