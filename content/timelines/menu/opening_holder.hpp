/*
 * Declares the builder of the root that holds the opening and menu.
 */
#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline openingHolder();

}  // namespace rumika::timelines
