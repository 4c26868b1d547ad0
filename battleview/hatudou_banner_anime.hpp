#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Says that a skill of either side takes effect, then hands the turn back. It stops all touches meanwhile.
class HatudouBannerAnime : public GameClip {
 public:
  explicit HatudouBannerAnime(Clip& parent);

 private:
  void turnTutorialPage();
};

}  // namespace rumika
