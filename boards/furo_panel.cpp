/*
 * Draws the root's melds: the kind of each slot picks a look, and each tile present in that look
 * gets its code and perhaps a glow. Ura-dora are lit in a separate pass.
 */
#include "boards/furo_panel.hpp"

namespace rumika {

namespace {

using Look = FuroPanel::Look;

/// By `MeldKind`.
constexpr Look looks[] = {Look::empty, Look::pon, Look::chi, Look::closedKan, Look::openKan};

/// By `ChiPlace`: each tile of a chi, as a step from the called one.
constexpr int chiSteps[3][3] = {{1, 0, 2}, {-1, 0, 1}, {-2, 0, -1}};

}  // namespace

void FuroPanel::mochipaikanrewritefunc() {
  for (int slot = 0; slot < kann.size(); ++slot) {
    const Look look = looks[numberOf(root().furostarray[slot])];
    // The look comes before the tiles are tested, since it decides which of them are present.
    kann[slot].stopAt(look);
    kann[slot].pais.stopAt(look);
    for (int view = 0; view < kann[slot].pais.kannpai.size(); ++view) {
      MeldTile& meldTile = kann[slot].pais.kannpai[view];
      if (!meldTile.isPresent()) continue;
      meldTile.showTile(tileOn(slot, view));
      // Each tile is tested by itself, so a chi may glow on one tile alone.
      if (root().isDora(meldTile.shownTile())) meldTile.doradis.playFrom(2);
    }
  }
}

void FuroPanel::lightUraDoraKans() {
  for (int slot = 0; slot < kann.size(); ++slot) {
    if (root().furostarray[slot] != MeldKind::closedKan || !root().isUraDora(root().meldTile(slot))) continue;
    for (MeldTile& meldTile : kann[slot].pais.kannpai) meldTile.doradis.playFrom(2);
  }
}

TileCode FuroPanel::tileOn(int slot, int view) const {
  const MeldSlots& melds = root();
  if (melds.furostarray[slot] != MeldKind::chi) return melds.meldTile(slot);
  // For a called tile of code 12, place 1 gives 11, 12, 13 and place 0 gives 13, 12, 14.
  return melds.chieasitapai[slot] + chiSteps[numberOf(melds.chieastatespai[slot])][view];
}

}  // namespace rumika
