#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// Puts the web strip on the screen and takes it off again, on a cycle that runs as long as the game.
class WebBannerTimerAnime : public GameClip {
 public:
  explicit WebBannerTimerAnime(Clip& parent);

 private:
  void onEnterFrame();
  void showStrip();
};

/// Asks for a rewarded video a little while after it enters.
class RewardAdPreloadAnime : public GameClip {
 public:
  explicit RewardAdPreloadAnime(Clip& parent);
};

}  // namespace rumika
