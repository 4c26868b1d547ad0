#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `PaiCellDisplay`, centred.
Timeline stageCell();

/// For a `StageGridHolderAnime`, in screen coordinates.
Timeline stageHolder();

}  // namespace rumika::timelines
