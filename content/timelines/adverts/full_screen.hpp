#pragma once

#include "platform/display/timeline.hpp"

// Each is blank on frame 1, takes touches from the label "ready" and rests on "end".

namespace rumika::timelines {

/// The interstitial: a tap anywhere closes it.
Timeline teaHouseAdvert();

/// The rewarded video: five seconds until the label "watched".
Timeline dumplingVideo();

}  // namespace rumika::timelines
