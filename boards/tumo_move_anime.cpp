/*
 * Flies one tile per lap: "rego" picks the tile, its cell and its slot, the flight frames steer
 * it, and landing starts the next lap or hands over to the root.
 */
#include "boards/tumo_move_anime.hpp"

#include "boards/pai_stage_board.hpp"
#include "content/timelines/boards/stage_effects.hpp"

namespace rumika {

TumoMoveAnime::TumoMoveAnime(Clip& parent) : GameClip(parent, "tumomove") {
  stopOn({1});
  on(2, [this] { loopcount = root().selectablecount; });
  on("rego", [this] { takeOff(); });
  for (int frame = timelines::flightStart; frame < timelines::flightEnd; ++frame) {
    on(frame, [this] { steer(); });
  }
  on(timelines::flightEnd, [this] { land(); });
}

void TumoMoveAnime::takeOff() {
  // With three tiles, indices 3, 2 and 1 fly in turn.
  const TileCode code = root().selecthaiarray[loopcount];
  pai.showTile(code);
  cell_ = root().paistage.ps.pais.liftChainedTile(code);
  // Asked anew each lap, after land() has filled the previous slot, so tiles do not share one.
  slot_ = root().paistage.mochipais.mpai.firstFreeSlot();
  root().soundplayerfunction(SoundCue::whoosh);
}

void TumoMoveAnime::steer() {
  const Point place = timelines::flightPlace(cell_, slot_, currentFrame());
  pai.setX(place.x);
  pai.setY(place.y);
}

void TumoMoveAnime::land() {
  root().paistage.mochipais.mpai.mpai[slot_].showTile(pai.shownTile());
  if (--loopcount > 0) return playFrom("rego");
  stopAt(1);
  root().yakuhaisyutokufunc(TakeStep::sortAndRefill);
}

}  // namespace rumika
