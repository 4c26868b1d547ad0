#include "boards/last_tumo_board.hpp"

namespace rumika {

LastChanceCountDisplay::LastChanceCountDisplay(Clip& parent) : GameClip(parent, "naiyou") {
  on(1, [this] { lastdisplayfunc(); });
}

void LastChanceCountDisplay::lastdisplayfunc() {
  tumochancecountdis.show(root().tumochancecount);
  paikazucount.show(LastDrawRecord::candidateCount);
  ataripaikazucountdis.show(root().stageataripaicount);
}

LastTumoBoard::LastTumoBoard(Clip& parent) : GameClip(parent, "lasttumo3") {
  on(1, [this] {
    kanpaidis.mochipaikanrewritefunc();
    mochipais.playFrom("in");
    // A finger that has been down since the intro must not spend a chance when it lifts.
    onPress([this] { pais.arm(); });
  });
}

}  // namespace rumika
