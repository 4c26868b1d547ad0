/*
 * Repeats frames 2 to last, one refill pass each, until the root reports the fall done.
 */
#include "boards/fall_step_anime.hpp"

namespace rumika {

FallStepAnime::FallStepAnime(Clip& parent) : GameClip(parent, "fallact") {
  stopOn({1});
  on(2, [this] { root().fallstartfunc(); });
  soundOn(5, SoundCue::refill);
  on(lastFrame(), [this] {
    if (!root().fallloopjudgefunc()) return playFrom(2);
    // Resting first means that a run started within the next call is not cut off.
    stopAt(1);
    root().yakuhaisyutokufunc(TakeStep::finish);
  });
}

}  // namespace rumika
