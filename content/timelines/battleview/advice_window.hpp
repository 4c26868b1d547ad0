#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// The choices of a chooser all lie in its middle, to be set this far apart once their number is known.
inline constexpr float choicePitch = 204;

/// For the `CallAdviceWindow`, placed at (0, 0).
Timeline adviceWindow();

}  // namespace rumika::timelines
