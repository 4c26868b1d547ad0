#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `NormaQueueDisplay`: as large as `layout::quotaBoard`, and centred on its origin. It has room for
/// its name in one language, so the screen's two boards take one each.
Timeline quotaBoard(std::string_view name);

/// For a `NormaReachWindow`, in screen coordinates.
Timeline quotaWindow();

}  // namespace rumika::timelines
