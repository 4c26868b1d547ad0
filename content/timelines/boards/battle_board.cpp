#include "content/timelines/boards/battle_board.hpp"

namespace rumika::timelines {

Timeline battleBoard() {
  return Timeline();
}

}  // namespace rumika::timelines
