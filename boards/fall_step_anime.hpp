#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Paces the refill: one pass for each loop, until the stage has no hole left. It shows nothing itself.
class FallStepAnime : public GameClip {
 public:
  explicit FallStepAnime(Clip& parent);
};

}  // namespace rumika
