/*
 * Passes a release over a hand slot to the root, with the slot's number.
 */
#include "boards/pai_stage_board.hpp"

namespace rumika {

PaiStageBoard::PaiStageBoard(Clip& parent) : GameClip(parent, "paistage") {
  on(1, [this] {
    for (int slot = 0; slot < ppush.size(); ++slot) {
      ppush[slot].onRelease([this, slot] { root().SUTEPAIfunc(slot); });
    }
  });
}

}  // namespace rumika
