#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Announces riichi. The battle does not wait for it, and the stage takes touches through it.
class ReachDeclareAnime : public GameClip {
 public:
  explicit ReachDeclareAnime(Clip& parent);
};

}  // namespace rumika
