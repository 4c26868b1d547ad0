#include "content/timelines/boards/last_draw_scene.hpp"

namespace rumika::timelines {

Timeline lastDrawScene() {
  return Timeline();
}

}  // namespace rumika::timelines
