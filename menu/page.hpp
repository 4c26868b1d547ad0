#pragma once

#include "content/timelines/menu/pages.hpp"
#include "core/game_root.hpp"
#include "core/widgets/button.hpp"

namespace rumika {

/// A page of the main menu. It enters afresh at every visit, and the menu then builds it from the root.
class Page : public GameClip {
 public:
  using GameClip::GameClip;

 protected:
  Clip& menu() const { return *parent(); }

  void linkTo(Clip& control, MenuPage page) {
    control.onPress(clicking([this, page] { menu().stopAt(page); }));
  }

  void refuse() const { root().soundplayerfunction(SoundCue::refuse); }
};

/// A page that unrolls with the scroll, and has a back button.
class ScrollPage : public Page {
 public:
  using Page::Page;

  Button Mbackbtn{*this, "Mbackbtn"};
};

/// A control whose picture says whether the player has earned what it leads to.
class PictureButton : public Clip {
 public:
  using Clip::Clip;

  void showOpen(bool open) { stopAt(open ? 2 : 1); }
  bool looksOpen() const { return isAt(2); }
};

}  // namespace rumika
