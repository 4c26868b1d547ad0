#pragma once

#include "core/widgets/digit_display.hpp"
#include "menu/page.hpp"

namespace rumika {

/// An entry that can be the chosen one.
class OpponentEntry : public GameClip {
 public:
  using GameClip::GameClip;

  void highlight(bool chosen);

  Clip bb{*this, "bb"};
};

class OpponentCard : public OpponentEntry {
 public:
  using OpponentEntry::OpponentEntry;

  /// Shows opponent 1 to 4, and how the heroine has fared against it.
  void show(int opponent);

  struct NameWindow : Clip {
    using Clip::Clip;
    Clip nplate{*this, "nplate"};
    Clip gageicon{*this, "gageicon"};
  };

  NameWindow jwindow{*this, "jwindow"};
  DigitDisplay tekimaxHPcountdis{*this, "tekimaxHPcountdis"};
  DigitDisplay wincountdis{*this, "wincountdis"};
  DigitDisplay losecountdis{*this, "losecountdis"};
  DigitDisplay sencountdis{*this, "sencountdis"};
  PictureButton Lockdis{*this, "Lockdis"};
};

/// Chooses an opponent outside the story, and starts the battle.
class FreeBattlePage : public ScrollPage {
 public:
  using ScrollPage::ScrollPage;

  void build();

  OpponentCard tekiA{*this, "tekiA"};
  OpponentCard tekiB{*this, "tekiB"};
  OpponentCard tekiC{*this, "tekiC"};
  OpponentCard tekiD{*this, "tekiD"};
  Children<Clip, 4> jswindow{*this, "jswindow"};  ///< The cards' touch areas.
  OpponentEntry tutorialbtn{*this, "tutorialbtn"};
  Button Storybtn{*this, "Storybtn"};  ///< Starts the battle.

 private:
  std::array<OpponentCard*, 4> cards() { return {&tekiA, &tekiB, &tekiC, &tekiD}; }
  void jswindowclick(int opponent);
  void choose(int opponent);
};

}  // namespace rumika
