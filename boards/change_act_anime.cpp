/*
 * Plays through to `stoppoint`; a skip goes to the same label, where the tutorial's last pick
 * moves its display on.
 */
#include "boards/change_act_anime.hpp"

namespace rumika {

ChangeActAnime::ChangeActAnime(Clip& parent) : GameClip(parent, "changeactdis") {
  stopOn({1, "stoppoint"});
  on(1, [this] { skipbtn.onPress([this] { stopAt("stoppoint"); }); });
  on("stoppoint", [this] {
    if (root().atTutorialStep(TutorialStep::lastPick)) root().tutorialdis.stopAt("s8");
  });
}

}  // namespace rumika
