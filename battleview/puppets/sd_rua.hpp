#pragma once

#include "battleview/puppets/puppet.hpp"

namespace rumika {

/// The heroine's body, whose stance, power-up and penalty are links of the battle's chain.
class RuaBodyAnime : public PuppetBody {
 public:
  explicit RuaBodyAnime(Clip& model);
};

/// The figure that takes the body's place while she attacks, and deals the damage.
class RuaAttackAnime : public PuppetBody {
 public:
  RuaAttackAnime(Clip& model, Clip& hitEffect);
};

/// Marks a hand that the last draw has left undecided, and ends it.
class KoutyakuEffectAnime : public GameClip {
 public:
  explicit KoutyakuEffectAnime(Clip& model);
};

/// The heroine, on the timeline `timelines::heroineModel()`.
class SD_rua : public PoseModel {
 public:
  explicit SD_rua(Clip& parent, std::string_view name = "SDrua");

  RuaBodyAnime SDrua{*this};
  Clip attackeff{*this, "attackeff"};
  KoutyakuEffectAnime koutyakueff{*this};
  RuaAttackAnime attackBody{*this, attackeff};
  CaptionAnime readyCaption;
  CaptionAnime attackCaption;
  CaptionAnime penaltyCaption;
};

}  // namespace rumika
