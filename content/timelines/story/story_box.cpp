/*
 * Gathers the story scenes and the movie in one still timeline, one to a frame. Frame 1 stays
 * empty, stage n stands on frame n + 1, and the movie takes the last frame.
 */
#include "content/timelines/story/story_box.hpp"

#include "content/text/story/script.hpp"
#include "content/timelines/story/movie/movie.hpp"
#include "content/timelines/story/story_scene.hpp"

namespace rumika::timelines {

Timeline storyBox() {
  constexpr int movieFrame = texts::storyStageCount + 2;
  Timeline t = Timeline::still(movieFrame);
  t.label("nothing", 1).label("OPmovie", movieFrame);
  for (int stage = 1; stage <= texts::storyStageCount; ++stage) {
    t.label(sceneLabel(stage), stage + 1);
    t.clip(sceneLabel(stage), storyScene(stage)).onFrame(stage + 1);
  }
  t.clip("OPmovie", storyMovie()).onFrame(movieFrame);
  return t;
}

}  // namespace rumika::timelines
