#pragma once

#include "core/game_root.hpp"

namespace rumika {

class OpeningHolder : public GameClip {
 public:
  explicit OpeningHolder(Clip& parent);
};

}  // namespace rumika
