#pragma once

#include "battleview/name_plate_display.hpp"
#include "battleview/round_info_panel.hpp"
#include "boards/norma_queue_display.hpp"
#include "core/widgets/digit_display.hpp"

namespace rumika {

/// Both fighters' hit points and skill points. It takes no orders: on every tick the values that it shows
/// count a step towards the real ones.
class StatusGaugePanel : public GameClip {
 public:
  explicit StatusGaugePanel(Clip& parent);

  struct LifeGauge : Clip {
    using Clip::Clip;
    Clip lbow{*this, "lbow"};
  };

  struct OpponentWindow : NamePlateDisplay {
    using NamePlateDisplay::NamePlateDisplay;
    Clip gageicon{*this, "gageicon"};
  };

  LifeGauge lifegage1{*this, "lifegage1"};
  LifeGauge lifegage2{*this, "lifegage2"};
  DigitDisplay ruaHPcountdis{*this, "ruaHPcountdis"};
  DigitDisplay ruamaxHPcountdis{*this, "ruamaxHPcountdis"};
  DigitDisplay tekiHPcountdis{*this, "tekiHPcountdis"};
  DigitDisplay tekimaxHPcountdis{*this, "tekimaxHPcountdis"};
  Clip wgage1{*this, "wgage1"};
  Clip wgage2{*this, "wgage2"};
  Clip skilllamp1{*this, "skilllamp1"};
  Clip skilllamp2{*this, "skilllamp2"};
  OpponentWindow jwindow2{*this, "jwindow2"};
  RoundInfoPanel naiyou{*this};
  NormaQueueDisplay normaboard{*this, "normaboard"};

 private:
  void countHitPoints();
  void countSkillPoints();
};

}  // namespace rumika
