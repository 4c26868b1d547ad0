#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// A panel whose border is `border` times as thick as its picture's.
Layer& addFramedPanel(Timeline& timeline, std::string_view name, Rect area, float border);

/// Nothing but a touch area.
Timeline touchPad(Rect area);

/// The beaded rim, the star and the glints that mark a tile at the origin as a dora. Returns their group.
Layer& addDoraGlow(Timeline& timeline);

/// The name of a numbered child, from an index that starts at 0.
std::string numbered(std::string_view prefix, int index);

}  // namespace rumika::timelines
