#pragma once

#include <deque>

#include "story/op_movie.hpp"
#include "story/story_scene.hpp"

namespace rumika {

/// Shows one scene at a time, at the labels "p1_1" to "p4_4", or the movie at "OPmovie". At "nothing", its
/// first frame, it is empty.
class StoryBox : public GameClip {
 public:
  /// `startTitle` is how the movie ends.
  StoryBox(Clip& parent, Action startTitle);

  /// Of story stage 1 to 16.
  StoryScene& scene(int stage) { return scenes_.at(stage - 1); }

  OPmovie movie;

 private:
  std::deque<StoryScene> scenes_;
};

}  // namespace rumika
