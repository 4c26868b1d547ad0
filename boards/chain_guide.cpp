/*
 * Places marks on cells from the root's chain state, which must be up to date before either method
 * runs.
 */
#include "boards/chain_guide.hpp"

#include "content/timelines/boards/stage.hpp"

namespace rumika {

using timelines::guideFrameOf;

void ChainGuide::markJoined(int cell) {
  // The count already includes the new cell, so it must be 1 to 3 here.
  Mark& newest = mark[root().selecnowcount - 1];
  newest.stopAt(guideFrameOf(cell));
  // The second cell of a quota of 3 shows frame 32.
  newest.count.stopAt(10 * root().selectablecount + root().selecnowcount);
}

void ChainGuide::follow() {
  const GameRoot& game = root();
  head.stopAt(guideFrameOf(game.swait ? game.lastpush : StageRecord::noCell));
  padlock.stopAt(game.selecnowcount == 0 ? head.currentFrame() : guideFrameOf(StageRecord::noCell));
  if (game.swait && game.selecnowcount > 0) return;
  for (Mark& stale : mark) stale.stopAt(guideFrameOf(StageRecord::noCell));
}

}  // namespace rumika
