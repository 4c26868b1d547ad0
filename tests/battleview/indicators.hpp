#pragma once

#include <vector>

#include "battleview/dora_indicator_display.hpp"

namespace rumika {

/// The indicators that lie face up, those of the dora first.
inline std::vector<TileCode> shownIndicators(const DoraIndicatorDisplay& display) {
  std::vector<TileCode> shown;
  for (const Clip& indicator : display.d) {
    if (indicator.isVisible()) shown.push_back(indicator.currentFrame());
  }
  return shown;
}

}  // namespace rumika
