/*
 * Declares the timeline that holds the story scenes and the movie.
 */
#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

Timeline storyBox();

}  // namespace rumika::timelines
