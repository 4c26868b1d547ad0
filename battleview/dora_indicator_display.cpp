/*
 * Ties a frame to each pair of kan count and ura-dora choice, and draws the matching entries of
 * `doranum` when it is reached.
 */
#include "battleview/dora_indicator_display.hpp"

namespace rumika {
namespace {

constexpr int firstUraDora = 4;

}  // namespace

DoraIndicatorDisplay::DoraIndicatorDisplay(Clip& parent) : GameClip(parent, "doradis") {
  for (int kans = 0; kans < meldSlotCount; ++kans) {
    on(frameFor(kans, false), [this, kans] { drawIndicators(0, kans + 1); });
    on(frameFor(kans, true), [this, kans] {
      drawIndicators(0, kans + 1);
      drawIndicators(firstUraDora, kans + 1);
    });
  }
}

int DoraIndicatorDisplay::frameFor(int kans, bool withUraDora) {
  // One kan with ura-dora gives frame 6, which draws entries 0, 1, 4 and 5. Four kans would run
  // into the ura-dora frames.
  return kans + 1 + (withUraDora ? firstUraDora : 0);
}

void DoraIndicatorDisplay::drawIndicators(int firstEntry, int count) {
  for (int entry = firstEntry; entry < firstEntry + count; ++entry) {
    d[entry].stopAt(GameRoot::doradisfunc(root().doranum[entry]));
  }
}

}  // namespace rumika
