#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `RonCutinAnime`.
Timeline ronCutin();

/// For a `TumoAgariCutinAnime`.
Timeline tsumoCutin();

}  // namespace rumika::timelines
