#pragma once

#include "core/progress_record.hpp"
#include "platform/random.hpp"
#include "rules/tile.hpp"

namespace rumika {

struct CapsulePrize {
  TileCode tile;
  PlayerSkillKind skill;
  int uses;
  int experience;
  int currency;
};

/// What a capsule of grade 1 to 3 holds. Its experience is a share of what the heroine's level needs.
CapsulePrize drawPrize(CapsuleGrade grade, int experienceNeeded, Random& random);

}  // namespace rumika
