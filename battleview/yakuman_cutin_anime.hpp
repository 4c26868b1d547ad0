#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// The film of a yakuman. The win presentation waits beneath it until it calls back.
class YakumanCutinAnime : public GameClip {
 public:
  explicit YakumanCutinAnime(Clip& parent);
};

}  // namespace rumika
