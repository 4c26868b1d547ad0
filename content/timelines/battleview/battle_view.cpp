#include "content/timelines/battleview/battle_view.hpp"

namespace rumika::timelines {

Timeline battleView() {
  return Timeline();
}

}  // namespace rumika::timelines
