/*
 * Lays the concealed hand out from the root's tile list and tips the slots over when the tray
 * reaches "set".
 */
#include "boards/hand_tray_panel.hpp"

#include <algorithm>

#include "content/timelines/boards/hand_tray.hpp"

namespace rumika {

void HandSlot::showTile(TileCode code) {
  pai.stopAt("omote");
  pai.showTile(code);
}

void HandRowDisplay::mochipairewritefunc() {
  for (HandSlot& slot : mpai) {
    // Every slot is reset first, because the loop below touches only as many slots as it has tiles
    // to show.
    slot.stopAt("kettei");
    slot.pai.stopAt("huse");
  }
  int shown = 0;
  for (int entry = 0; entry < mpai.size(); ++entry) {
    const TileCode code = root().mochihaiarray[entry];
    if (!isTile(code) || isInKan(code)) continue;
    // `shown` moves on only for a tile that is drawn, so skipped entries leave no gap: entries 0
    // and 2 fill slots 0 and 1.
    HandSlot& slot = mpai[shown++];
    slot.showTile(code);
    if (glows(code)) slot.playFrom("doradis");
  }
  // A meld takes three places from the right end, a kan too: two melds blank the last six slots.
  for (int slot = mpai.size() - 3 * root().furocount; slot < mpai.size(); ++slot) mpai[slot].stopAt("none");
}

int HandRowDisplay::firstFreeSlot() const {
  int slot = 0;
  while (slot < mpai.size() - 1 && mpai[slot].pai.isAt("omote")) ++slot;
  return slot;
}

/// A kan does not sort the hand anew, so its tiles may still be listed among the concealed ones.
bool HandRowDisplay::isInKan(TileCode code) const {
  const auto& kans = root().kannasitapai;
  // The match is by code, so each listed copy of a kan's tile is left out.
  return std::find(kans.begin(), kans.end(), code) != kans.end();
}

bool HandRowDisplay::glows(TileCode code) const {
  // Ura-dora count only while `ATARItumoflag` is set; ordinary dora glow at any time.
  return root().isDora(code) || (root().ATARItumoflag && root().isUraDora(code));
}

HandTrayPanel::HandTrayPanel(Clip& parent, std::string_view name) : Clip(parent, name) {
  stopOn({1, timelines::handTraySet, timelines::handTrayIn, lastFrame()});
  on("set", [this] {
    for (HandSlot& slot : mpai.mpai) slot.playFrom("taoreru");
  });
}

}  // namespace rumika
