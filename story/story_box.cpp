#include "story/story_box.hpp"

namespace rumika {

StoryBox::StoryBox(Clip& parent) : GameClip(parent, "storypart") {}

}  // namespace rumika
