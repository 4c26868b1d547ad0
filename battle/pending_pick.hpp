#pragma once

#include "battle/battle_screen.hpp"

// The quotas to come always add up to what the hand lacks, so whatever else changes the hand changes them.

namespace rumika {

/// Puts the filler behind a queue that has been written afresh, and shows it.
inline void closeQuotaQueue(GameRoot& root) {
  root.tumonorma.resize(GameRoot::fullHand + 1, GameRoot::noQuota);
  showQuotas(root);
}

/// The hand has gained a tile without a pick.
inline void shortenPendingPick(GameRoot& root) {
  ++root.tlimitcount;
  if (--root.tumonorma.front() == 0) root.tumonorma.erase(root.tumonorma.begin());
  showQuotas(root);
}

/// The hand counts a tile less, after a kan out of it or the discard move.
inline void queueReplacementPick(GameRoot& root) {
  --root.tlimitcount;
  root.selectablecount = 1;
  root.tumonorma.insert(root.tumonorma.begin(), 1);
  showQuotas(root);
}

}  // namespace rumika
