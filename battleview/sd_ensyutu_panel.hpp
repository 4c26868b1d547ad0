#pragma once

#include "battleview/puppets/opponent_model.hpp"
#include "battleview/puppets/sd_rua.hpp"
#include "core/widgets/digit_display.hpp"

namespace rumika {

enum class Fighter { heroine = 0, opponent = 1 };

/// Where the fighters stand. Frame `taisenTEKI` + 1 holds the heroine and that opponent.
class SDEnsyutuPanel : public GameClip {
 public:
  explicit SDEnsyutuPanel(Clip& parent) : GameClip(parent, "SDensyutu") {}

  /// The puppet of the opponent who is shown.
  OpponentModel& SDteki() { return opponents_[currentFrame() - 1]; }

  /// Pops the last five places of `damage` up from the one who took it.
  void battledamagedisfunc(Fighter victim, int damage);

  struct DamagePopup : Clip {
    using Clip::Clip;
    DigitDisplay ruadamagecountdis{*this, "ruadamagecountdis"};
  };

  SD_rua SDrua{*this};
  DamagePopup ruadamagedis{*this, "ruadamagedis"};
  DamagePopup tekidamagedis{*this, "tekidamagedis"};

 private:
  std::array<OpponentModel, 5> opponents_{{{*this, "SDteki1", OpponentId::bokujin},
                                           {*this, "SDteki2", OpponentId::yumcha},
                                           {*this, "SDteki3", OpponentId::saru},
                                           {*this, "SDteki4", OpponentId::syumai},
                                           {*this, "SDteki5", OpponentId::ramow}}};
};

}  // namespace rumika
