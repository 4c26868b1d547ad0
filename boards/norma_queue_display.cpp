/*
 * Draws the first four queued quotas and the quota level, with blanks where the queue runs out.
 */
#include "boards/norma_queue_display.hpp"

namespace rumika {

void NormaQueueDisplay::normahyouji() {
  constexpr int blank = 21;
  const std::vector<int>& queue = root().tumonorma;
  std::size_t entry = 0;
  for (Clip* const picture : {&mainn.norma1, &norma2, &norma3, &norma4}) {
    const int quota = entry < queue.size() ? queue[entry++] : StageRecord::noQuota;
    // Quota 2 stands on frame 3.
    picture->stopAt(quota == StageRecord::noQuota ? blank : quota + 1);
  }
  nLVdis.stopAt(root().normalevel + 1);
}

}  // namespace rumika
