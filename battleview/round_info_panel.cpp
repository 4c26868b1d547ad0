#include "battleview/round_info_panel.hpp"

#include "battleview/resting_help.hpp"

namespace rumika {

RoundInfoPanel::RoundInfoPanel(Clip& parent) : GameClip(parent, "naiyou") {
  on(1, [this] {
    stbtn1.setUp({.label = 1, .message = 2});
    stbtn2.setUp({.label = 2, .message = 1});
  });
}

void RoundInfoPanel::naiyoudisplayfunc() {
  stbtn1.setLit(root().isDealer());
  stbtn2.setLit(root().menzenable);
  jikazedis.stopAt(root().ba_kaze + 1);
  kyokudis.redraw();

  // By way of the empty frame, so that a new deal is read even when the number of kans is the same.
  doradis.stopAt(DoraIndicatorDisplay::emptyFrame);
  const int kans = root().kanncount;
  doradis.stopAt(kans == meldSlotCount ? DoraIndicatorDisplay::fourKansFrame
                                       : DoraIndicatorDisplay::frameFor(kans, false));
}

void RoundInfoPanel::Badge::setUp(Pictures pictures) {
  stdis.stopAt(pictures.label);
  helpWhileTouched(*this, hdis, [this, pictures] { hdis.stext.stopAt(pictures.message); });
}

}  // namespace rumika
