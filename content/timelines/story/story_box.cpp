#include "content/timelines/story/story_box.hpp"

namespace rumika::timelines {

Timeline storyBox() {
  return Timeline::still(2).label("nothing", 2);
}

}  // namespace rumika::timelines
