/*
 * Starts a damage popup over the fighter who was hit, with its number set first.
 */
#include "battleview/sd_ensyutu_panel.hpp"

namespace rumika {

void SDEnsyutuPanel::battledamagedisfunc(Fighter victim, int damage) {
  DamagePopup& popup = victim == Fighter::heroine ? ruadamagedis : tekidamagedis;
  popup.ruadamagecountdis.show(damage);
  popup.playFrom(2);
}

}  // namespace rumika
