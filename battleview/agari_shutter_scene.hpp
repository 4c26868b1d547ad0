#pragma once

#include "core/game_root.hpp"

namespace rumika {

class AgariShutterScene : public GameClip {
 public:
  explicit AgariShutterScene(Clip& parent);
};

}  // namespace rumika
