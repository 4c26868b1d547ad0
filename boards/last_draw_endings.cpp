/*
 * Plays out how a last draw ends and tells the root the outcome. The hit and failure clips report
 * through afterlastTUMOfunc, the video offer through AGARItumoHANTEIfunc. A hit reports as soon as
 * its "stoppoint" frame runs, while a failure only arms its return button there.
 */
#include "boards/last_draw_endings.hpp"

#include "content/timelines/boards/win_cutins.hpp"

namespace rumika {

using namespace timelines;

TumoAgariCutinAnime::TumoAgariCutinAnime(Clip& parent, Clip& back) : GameClip(parent, "AGARIENSYUTU") {
  stopOn({1, tsumoWaiting});
  on(2, [this] {
    skbtn.onPress([this] { playFrom("stoppoint"); });
    exdis.stopAt(earnedMark());
  });
  soundOn(2, SoundCue::stamp);
  soundOn(tsumoFanfare, SoundCue::fanfare);
  on(tsumoWaiting, [&back] { back.playFrom("gold"); });
  on("stoppoint", [this] { root().afterlastTUMOfunc(LastDrawEnd::won); });
}

TumoAgariCutinAnime::Mark TumoAgariCutinAnime::earnedMark() const {
  // One frame shows one mark, so ippatsu wins when both flags are set.
  if (root().ippatuflug) return Mark::ippatsu;
  return root().haiteiflug ? Mark::lastTile : Mark::none;
}

LastTumoFailAnime::LastTumoFailAnime(Clip& parent) : GameClip(parent, "damedis") {
  stopOn({1, "stoppoint"});
  // Skipping only jumps to the waiting frame; returnbtn must still be pressed.
  on(2, [this] { skipbtn.onPress([this] { stopAt("stoppoint"); }); });
  on("stoppoint", [this] { returnbtn.onPress([this] { root().afterlastTUMOfunc(LastDrawEnd::failed); }); });
}

VideoOfferWindow::VideoOfferWindow(Clip& parent) : GameClip(parent, "dougadis") {
  stopOn({1, lastFrame()});
  on(lastFrame(), [this] {
    yesbtn.onRelease([this] { answer(LastDrawEvent::videoAccepted); });
    nobtn.onRelease([this] { answer(LastDrawEvent::videoDeclined); });
  });
}

void VideoOfferWindow::answer(LastDrawEvent event) {
  // The window is back on frame 1 before the root acts on the answer.
  stopAt(1);
  root().AGARItumoHANTEIfunc(event);
}

}  // namespace rumika
