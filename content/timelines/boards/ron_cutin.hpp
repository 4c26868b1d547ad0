/*
 * Declares the builder of the cut-in shown for a ron.
 */
#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline ronCutin();

}  // namespace rumika::timelines
