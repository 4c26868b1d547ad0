/*
 * Draws the row from the root's discards, newest at entry 0. During a throw the slots show entries
 * 1, 2, 3 and 0, so the older tiles keep their places and the last slot carries the new one.
 * Settling at "normal" redraws them as 0 to 3.
 */
#include "battleview/enemy_discard_panel.hpp"

#include "content/timelines/battleview/discards.hpp"

namespace rumika {

using namespace timelines;
namespace {

DiscardLook lookOf(TileCode discard) {
  if (discard == tile::called) return DiscardLook::called;
  return isTile(discard) ? DiscardLook::faceUp : DiscardLook::empty;
}

}  // namespace

EnemyDiscardPanel::EnemyDiscardPanel(Clip& parent) : GameClip(parent, "sutepais") {
  stopOn({"normal", "none"});
  on("normal", [this] { drawFrom(0); });
  on("SUTE", [this] { drawFrom(1); });
  soundOn(discardLanded, SoundCue::clack);
  on(discardSettled, [this] { stopAt("normal"); });
}

void EnemyDiscardPanel::drawFrom(int firstEntry) {
  for (int slot = 0; slot < SUTEPAI.size(); ++slot) {
    const TileCode discard = root().tekisutepaipai[(firstEntry + slot) % SUTEPAI.size()];
    SUTEPAI[slot].stopAt(lookOf(discard));
    SUTEPAI[slot].showTile(discard);
  }
}

}  // namespace rumika
