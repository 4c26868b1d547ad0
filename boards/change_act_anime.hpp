#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// A gust that blows over the stage when all its tiles have been replaced.
class ChangeActAnime : public GameClip {
 public:
  explicit ChangeActAnime(Clip& parent);

  Clip skipbtn{*this, "skipbtn"};
};

}  // namespace rumika
