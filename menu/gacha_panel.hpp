#pragma once

#include "core/game_root.hpp"
#include "core/widgets/button.hpp"
#include "core/widgets/digit_display.hpp"
#include "core/widgets/tile_view.hpp"
#include "menu/skill_label.hpp"

namespace rumika {

/// The capsule of the first slot. It drops in from "drop", waits on frame 1 and opens from frame 2; with
/// that slot empty, so is the capsule.
class GachaCapsuleAnime : public GameClip {
 public:
  GachaCapsuleAnime(Clip& parent, Button& exit);

  struct Prize : TileView {
    using TileView::TileView;
    DigitDisplay EXPdis{*this, "EXPdis"};
    DigitDisplay ZUKdis{*this, "ZUKdis"};
    SkillLabel ruaskill{*this, "ruaskill"};
  };

  Clip lid{*this, "lid"};
  Clip bowl{*this, "bowl"};
  Prize prize{*this, "prize"};
  Clip nothing{*this, "nothing"};

 private:
  void showGrade();
  void crack();
  /// Uses up the capsule and grants what it holds; the exit then saves.
  void DOgachajudge(CapsuleGrade grade);
  void showPrize();
};

/// Played from its second frame, it covers the main page and opens one capsule.
class GachaPanel : public GameClip {
 public:
  explicit GachaPanel(Clip& parent);

  Button Ebtn{*this, "Ebtn"};  ///< The exit.
  GachaCapsuleAnime gatyaTAP{*this, Ebtn};
  Clip aori{*this, "aori"};  ///< Urges the player to touch the capsule.

 private:
  void gatyaTAPclick();
  void Ebtnclick();
};

}  // namespace rumika
