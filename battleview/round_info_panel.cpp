#include "battleview/round_info_panel.hpp"

#include "battleview/resting_help.hpp"

namespace rumika {

RoundInfoPanel::RoundInfoPanel(Clip& parent) : GameClip(parent, "naiyou") {
  on(1, [this] {
    stbtn1.setUp(1, 2);
    stbtn2.setUp(2, 1);
  });
}

void RoundInfoPanel::naiyoudisplayfunc() {
  stbtn1.setLit(root().isDealer());
  stbtn2.setLit(root().menzenable);
  jikazedis.stopAt(root().ba_kaze + 1);
  kyokudis.redraw();

  // By way of the empty frame, so that a new deal is read even when the number of kans is the same.
  doradis.stopAt(DoraIndicatorDisplay::emptyFrame);
  doradis.stopAt(root().kanncount + 1);
  if (root().kanncount == 4) doradis.stopAt(DoraIndicatorDisplay::fourKansFrame);
}

void RoundInfoPanel::Badge::setUp(int label, int message) {
  stdis.stopAt(label);
  helpWhileTouched(*this, hdis, [this, message] { hdis.stext.stopAt(message); });
}

}  // namespace rumika
