#pragma once

#include "story/story_scene.hpp"
#include "tools/play/menu_steps.hpp"

/// The ways into the story, by touches.
namespace rumika::play {

/// A device on which every episode is open.
TableSetup storyCleared();

/// From start-up to the title frame of story stage 1 to 16.
StoryScene& openScene(Table& table, int stage);

}  // namespace rumika::play
