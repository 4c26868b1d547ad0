/*
 * Runs the opening as a row of frame actions: sounds and a voice at their beats, and two calls
 * that set up the hand. `battleinitfunc` is tied to the set-up frame and `battleinit2func` to the
 * tray frame. The last action hands over to the round start animation of the battle screen.
 */
#include "battleview/battle_opening_anime.hpp"

#include "battleview/battle_control_panel.hpp"
#include "content/timelines/battleview/battle_opening.hpp"

namespace rumika {

using namespace timelines;

OpeningStampAnime::OpeningStampAnime(Clip& parent) : GameClip(parent, "stamp") {
  stopOn({openingStampLength});
  for (const int beat : openingStampBeats) soundOn(beat, SoundCue::stamp);
}

TekiTweenAnime::TekiTweenAnime(Clip& parent) : GameClip(parent, "opponent") {
  on(1, [this] { tekij.stopAt(numberOf(root().taisenTEKI) + 2); });
}

BattleOpeningAnime::BattleOpeningAnime(Clip& parent) : GameClip(parent, "battleOPset") {
  stopOn({1});
  soundOn(openingSlam, SoundCue::shutter);
  on(openingSetUp, [this] { root().battleinitfunc(HandSetup::firstHand); });
  // The skip handler is attached only when this frame plays, so a press before it does not jump to
  // "stoppoint".
  on(openingSkippable, [this] { skipbtn.onPress([this] { playFrom("stoppoint"); }); });
  soundOn(openingVersus, SoundCue::versus);
  voiceOn(openingShout, VoiceCue::battleStart);
  soundOn(openingGong, SoundCue::gong);
  on(openingTraySet, [this] { root().battleinit2func(); });
  on(openingBannerStarts, [this] { root().battleview.mojiensyutu.playFrom(2); });
}

}  // namespace rumika
