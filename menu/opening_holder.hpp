#pragma once

#include "menu/advert_clips.hpp"
#include "menu/menu_basic_panel.hpp"
#include "menu/title_scene.hpp"
#include "story/startup_intro.hpp"

namespace rumika {

/// Everything between the start of the game and a battle or a story scene.
class OpeningHolder : public GameClip {
 public:
  explicit OpeningHolder(Clip& parent);

  /// How the intro and the story movie end.
  void startTitle() { openingA.playFrom(2); }

  StartupIntro Opening1{*this, [this] { startTitle(); }};
  TitleScene openingA{*this};
  MenuBasicPanel menubasic{*this};
  WebBannerTimerAnime bannerTimer{*this};
};

}  // namespace rumika
