#pragma once

#include "core/game_root.hpp"

namespace rumika {

class TutorialHintDisplay : public GameClip {
 public:
  explicit TutorialHintDisplay(Clip& parent);
};

}  // namespace rumika
