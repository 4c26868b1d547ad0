#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// A panel whose border is `border` times as thick as its picture's.
Layer& addFramedPanel(Timeline& timeline, std::string_view name, Rect area, float border);

/// The beaded rim, the star and the glints that mark a tile at the origin as a dora. Returns their group.
Layer& addDoraGlow(Timeline& timeline);

}  // namespace rumika::timelines
