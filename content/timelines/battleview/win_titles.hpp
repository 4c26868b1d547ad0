#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

// The four pieces of a win's title. Each is centred on the title, and makes its entrance when it is shown.

/// For a `SyougouTitleDisplay`: the lettering with its ornaments, about 500 wide.
Timeline winTitle();
/// For a `SyougouStayAnime`: the blast with which a title lands.
Timeline winTitleBlast();
/// For a `SyougouClassDisplay`: the light behind it.
Timeline winTitleLight();
/// For a `SyougouLoopAnime`: its glitter.
Timeline winTitleGlitter();

}  // namespace rumika::timelines
