#pragma once

#include "core/game_root.hpp"

namespace rumika {

class LastTumoScene : public GameClip {
 public:
  explicit LastTumoScene(Clip& parent);
};

}  // namespace rumika
