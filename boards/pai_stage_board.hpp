#pragma once

#include "core/game_root.hpp"

namespace rumika {

class PaiStageBoard : public GameClip {
 public:
  explicit PaiStageBoard(Clip& parent);
};

}  // namespace rumika
