#pragma once

#include "menu/advert_clips.hpp"
#include "menu/menu_basic_panel.hpp"
#include "menu/title_scene.hpp"

namespace rumika {

/// Everything between the start of the game and a battle or a story scene.
class OpeningHolder : public GameClip {
 public:
  explicit OpeningHolder(Clip& parent);

  struct Intro : GameClip {
    explicit Intro(Clip& parent);
    Clip skipbtn{*this, "skipbtn"};
  };

  Intro Opening1{*this};
  TitleScene openingA{*this};
  MenuBasicPanel menubasic{*this};
  WebBannerTimerAnime bannerTimer{*this};
};

}  // namespace rumika
