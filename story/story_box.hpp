#pragma once

#include "core/game_root.hpp"

namespace rumika {

class StoryBox : public GameClip {
 public:
  explicit StoryBox(Clip& parent);
};

}  // namespace rumika
