#include "content/timelines/story/story_box.hpp"

namespace rumika::timelines {

Timeline storyBox() {
  Timeline t = Timeline::still(18);
  t.label("nothing", 1).label("OPmovie", 18);
  for (int stage = 0; stage < 16; ++stage) {
    t.label("p" + std::to_string(stage / 4 + 1) + "_" + std::to_string(stage % 4 + 1), stage + 2);
  }
  return t;
}

}  // namespace rumika::timelines
