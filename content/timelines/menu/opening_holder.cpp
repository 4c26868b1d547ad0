#include "content/timelines/menu/opening_holder.hpp"

namespace rumika::timelines {

Timeline openingHolder() {
  return Timeline();
}

}  // namespace rumika::timelines
