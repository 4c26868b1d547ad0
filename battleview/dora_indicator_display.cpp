#include "battleview/dora_indicator_display.hpp"

namespace rumika {

DoraIndicatorDisplay::DoraIndicatorDisplay(Clip& parent) : GameClip(parent, "doradis") {
  constexpr int firstUraDora = 4;
  for (int count = 1; count <= firstUraDora; ++count) {
    on(count, [this, count] { drawIndicators(0, count); });
    on(firstUraDora + count, [this, count] {
      drawIndicators(0, count);
      drawIndicators(firstUraDora, count);
    });
  }
}

void DoraIndicatorDisplay::drawIndicators(int firstEntry, int count) {
  for (int entry = firstEntry; entry < firstEntry + count; ++entry) {
    d[entry].stopAt(GameRoot::doradisfunc(root().doranum[entry]));
  }
}

}  // namespace rumika
