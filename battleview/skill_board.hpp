#pragma once

#include "platform/display/clip.hpp"

namespace rumika {

/// Shows a skill of either side, with its charges or turns.
class SkillBoard : public Clip {
 public:
  using Clip::Clip;

  /// `kind` is the number of a `PlayerSkillKind` or of an `EnemySkillKind`.
  void show(int kind, int count);
  void hide() { stopAt(1); }
  bool isShown() const { return isAt(2); }

  Clip skillname{*this, "skillname"};
  Clip skillcount{*this, "skillcount"};
};

/// An opponent's skill, which explains itself while a finger rests on it.
class EnemySkillBoard : public SkillBoard {
 public:
  EnemySkillBoard(Clip& parent, std::string_view name);

  struct Help : Clip {
    using Clip::Clip;
    struct Balloon : Clip {
      using Clip::Clip;
      Clip naiyou{*this, "naiyou"};
    } bb{*this, "bb"};
  };

  Help explain{*this, "explain"};
};

}  // namespace rumika
