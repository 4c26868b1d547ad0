#pragma once

#include "platform/display/timeline.hpp"

/// What a story scene shows before and after its dialogue. Each is placed at (0, 0) and comes in by itself.
namespace rumika::timelines {

/// The names of the chapter and the episode.
Timeline titleCard(int stage);

/// The banner of a chapter's close, with the tiles that were won back.
Timeline chapterClear(int chapter);

}  // namespace rumika::timelines
