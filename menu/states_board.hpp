#pragma once

#include "core/game_root.hpp"
#include "core/widgets/digit_display.hpp"

namespace rumika {

/// Shows the heroine's progress. It runs the level-up check first, so every showing of it also saves.
class StatesBoard : public GameClip {
 public:
  explicit StatesBoard(Clip& parent);

  void STATESdisfunc();

  struct Gauge : Clip {
    using Clip::Clip;
    Clip lbow{*this, "lbow"};
  };

  DigitDisplay LVdis{*this, "LVdis"};
  DigitDisplay ZUKdis{*this, "ZUKdis"};
  Clip storydis10{*this, "storydis10"};  ///< The chapter of the next story stage.
  Clip storydis1{*this, "storydis1"};    ///< Its episode.
  Gauge expgage{*this, "expgage"};
  Clip levelUp{*this, "levelUp"};

 private:
  void showNextStage();
  void showExperience();
};

}  // namespace rumika
