#pragma once

#include "platform/display/timeline.hpp"

namespace rumika::timelines {

/// For a `SkillBoard`: a medallion small enough to stand beside a fighter.
Timeline specialMoveBoard();

/// The same for an `EnemySkillBoard`, whose help opens to its left.
Timeline enemySkillBoard();

}  // namespace rumika::timelines
