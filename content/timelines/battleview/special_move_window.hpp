#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The window has opened, and offers its moves.
inline constexpr int specialMoveOpened = 9;

/// For the `OugiSelectWindow`, placed at (0, 0).
Timeline specialMoveWindow();

}  // namespace rumika::timelines
