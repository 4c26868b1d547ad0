#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `LastTumoFailAnime`.
Timeline lastDrawFailure();

/// For a `VideoOfferWindow`.
Timeline videoOffer();

}  // namespace rumika::timelines
