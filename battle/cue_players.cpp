/*
 * Sends each kind of cue to its player while the matching flag is on.
 */
#include "core/game_root.hpp"

namespace rumika {

void GameRoot::soundplayerfunction(SoundCue cue) {
  if (soundonoffflug) soundplayer.play(cue);
}

void GameRoot::voiceplayerfunction(VoiceCue cue) {
  if (voiceonoffflug) voiceplayer.play(cue);
}

void GameRoot::bgmplayerfunction(BgmCue cue) {
  // The cue is recorded even with music off, so asking for it again later returns here.
  if (std::exchange(nowbgmnum, cue) == cue) return;
  audio.stopMusic();
  if (bgmonoffflug && cue != BgmCue::silence) bgmplayer.play(cue);
}

}  // namespace rumika
