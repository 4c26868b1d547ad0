#include "content/timelines/story/tutorial_overlay.hpp"

namespace rumika::timelines {

Timeline tutorialOverlay() {
  Timeline t = Timeline::still(53);
  t.label("none", 53).label("SUTE", 52);
  for (int page = 1; page <= 13; ++page) t.label("s" + std::to_string(page), page + 1);
  return t;
}

}  // namespace rumika::timelines
