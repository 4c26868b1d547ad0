#include "content/timelines/battleview/win_presentation.hpp"

namespace rumika::timelines {

Timeline winPresentation() {
  return Timeline();
}

}  // namespace rumika::timelines
