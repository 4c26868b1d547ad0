#include "content/timelines/battleview/yakuman_cutin.hpp"

namespace rumika::timelines {

Timeline yakumanCutin() {
  return Timeline();
}

}  // namespace rumika::timelines
