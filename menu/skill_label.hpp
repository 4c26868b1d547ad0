#pragma once

#include <algorithm>

#include "core/codes.hpp"
#include "platform/display/clip.hpp"

namespace rumika {

/// A special move and a number of uses of it.
class SkillLabel : public Clip {
 public:
  using Clip::Clip;

  /// More than nine uses show as nine do.
  void showSkill(PlayerSkillKind kind, int uses) {
    skillicon.stopAt(numberOf(kind) + 1);
    skillname.stopAt(numberOf(kind) + 1);
    skillcount.stopAt(std::min(uses, 9) + 1);
  }

  Clip skillicon{*this, "skillicon"};
  Clip skillname{*this, "skillname"};
  Clip skillcount{*this, "skillcount"};
};

}  // namespace rumika
