#pragma once

#include "core/game_root.hpp"

namespace rumika {

class BattleControlPanel : public GameClip {
 public:
  explicit BattleControlPanel(Clip& parent);
};

}  // namespace rumika
