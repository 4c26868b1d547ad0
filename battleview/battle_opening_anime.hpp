#pragma once

#include "core/game_root.hpp"

namespace rumika {

class BattleOpeningAnime : public GameClip {
 public:
  explicit BattleOpeningAnime(Clip& parent);
};

}  // namespace rumika
