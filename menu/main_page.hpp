#pragma once

#include "battleview/puppets/sd_rua.hpp"
#include "core/widgets/share_button.hpp"
#include "menu/gacha_panel.hpp"
#include "menu/page.hpp"
#include "menu/states_board.hpp"

namespace rumika {

/// Points out the story to a player who has only just reached it.
class LevelPlateDisplay : public GameClip {
 public:
  explicit LevelPlateDisplay(Clip& parent);
};

class CapsuleSlot : public Clip {
 public:
  using Clip::Clip;

  void show(CapsuleGrade grade);

  Clip naka{*this, "naka"};
};

/// The hub of the menu. Its locked looks are only looks: each of those buttons still opens its page.
class MainPage : public Page {
 public:
  using Page::Page;

  void build();
  void showCapsules();

  PictureButton Abtn{*this, "Abtn"};  ///< The free battles, or the tutorial at level 0.
  PictureButton Bbtn{*this, "Bbtn"};  ///< The story.
  PictureButton Cbtn{*this, "Cbtn"};  ///< The skill set-up.
  PictureButton Hbtn{*this, "Hbtn"};  ///< The records.
  Button Dbtn{*this, "Dbtn"};         ///< The settings.
  Button Ebtn{*this, "Ebtn"};         ///< The shop.
  Button Fbtn{*this, "Fbtn"};         ///< A video for capsules.
  Clip HPbtn{*this, "HPbtn"};         ///< The product page.
  Children<CapsuleSlot, 4> gtya{*this, "gtya"};
  SD_rua SDrua{*this};
  ShareButton sharebtn{*this};
  StatesBoard statesboard{*this};
  LevelPlateDisplay levelPlate{*this};
  GachaPanel gachagamen{*this};

 private:
  void chooseLooks();
  void Abtnclick();
  void Fbtnclick();
  void HPbtnfunc();
  void gtya1click();
};

}  // namespace rumika
