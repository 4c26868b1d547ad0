#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `NormaQueueDisplay`: as large as `layout::quotaBoard`, and centred on its origin. It has room for
/// its name in one language, so the screen's two boards take one each.
Timeline quotaBoard(std::string_view name);

// The frames of the quota window that its behaviour acts on: it has opened, and it has shut.
inline constexpr int quotaWindowOpen = 13;
inline constexpr int quotaWindowShut = 24;

/// For a `NormaReachWindow`, in screen coordinates.
Timeline quotaWindow();

}  // namespace rumika::timelines
