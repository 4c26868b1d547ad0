/*
 * Builds the movie and one scene for each story stage, in stage order, because scene() finds stage
 * n at index n - 1.
 */
#include "story/story_box.hpp"

namespace rumika {

StoryBox::StoryBox(Clip& parent, Action startTitle)
    : GameClip(parent, "storypart"), movie(*this, std::move(startTitle)) {
  // The scenes' callbacks hold their own addresses, which a deque keeps valid as it grows.
  for (int stage = 1; stage <= texts::storyStageCount; ++stage) scenes_.emplace_back(*this, stage);
}

}  // namespace rumika
