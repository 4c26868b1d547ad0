#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// The backdrop of the opponent's cut-in, which also times it: its end starts the skill.
class SkillCutinTimerAnime : public GameClip {
 public:
  explicit SkillCutinTimerAnime(Clip& parent);
};

/// The opponent's portrait and the name of its art.
class TekiCutinAnime : public GameClip {
 public:
  explicit TekiCutinAnime(Clip& parent);

  Clip pp{*this, "pp"};
  Clip ss{*this, "ss"};
};

/// The cut-in that announces an opponent's skill.
class SkillHatudouAnime : public GameClip {
 public:
  explicit SkillHatudouAnime(Clip& parent) : GameClip(parent, "skillANIME") {}

  void skillhatudouANIMEfunc();

  struct Speech : Clip {
    using Clip::Clip;
    struct Balloon : Clip {
      using Clip::Clip;
      Clip line{*this, "line"};
    } ss{*this, "ss"};
  };

  struct Backdrop : Clip {
    using Clip::Clip;
    SkillCutinTimerAnime dd{*this};
  };

  Speech serifudis{*this, "serifudis"};
  TekiCutinAnime jinbutucutin{*this};
  Backdrop cutback{*this, "cutback"};
};

}  // namespace rumika
