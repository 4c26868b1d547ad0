#include "boards/chain_guide.hpp"

namespace rumika {

void ChainGuide::markJoined(int cell) {
  Mark& newest = mark[root().selecnowcount - 1];
  newest.stopAt(cell + 1);
  newest.count.stopAt(10 * root().selectablecount + root().selecnowcount);
}

void ChainGuide::follow() {
  const GameRoot& game = root();
  head.stopAt((game.swait ? game.lastpush : StageRecord::noCell) + 1);
  padlock.stopAt(game.selecnowcount == 0 ? head.currentFrame() : StageRecord::noCell + 1);
  if (game.swait && game.selecnowcount > 0) return;
  for (Mark& stale : mark) stale.stopAt(StageRecord::noCell + 1);
}

}  // namespace rumika
