#include "content/timelines/battleview/battle_opening.hpp"

namespace rumika::timelines {

Timeline battleOpening() {
  return Timeline();
}

}  // namespace rumika::timelines
