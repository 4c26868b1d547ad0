#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Announces a win on the opponent's discard, then waits for the player to go on.
class RonCutinAnime : public GameClip {
 public:
  explicit RonCutinAnime(Clip& parent);

  Clip skipbtn{*this, "skipbtn"};
};

}  // namespace rumika
