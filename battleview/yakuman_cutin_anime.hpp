#pragma once

#include "core/game_root.hpp"

namespace rumika {

class YakumanCutinAnime : public GameClip {
 public:
  explicit YakumanCutinAnime(Clip& parent);
};

}  // namespace rumika
