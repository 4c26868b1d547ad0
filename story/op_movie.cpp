/*
 * Ties the movie's sounds, voices, music and ending to frames of its timeline; everything is
 * registered in the constructor and then runs as the frames come up.
 */
#include "story/op_movie.hpp"

#include "content/timelines/story/movie/movie.hpp"

namespace rumika {

using namespace timelines;

OPmovie::OPmovie(Clip& box, Action startTitle) : GameClip(box, "OPmovie") {
  soundOn(movieDoorsOpen, SoundCue::shutter);
  voiceOn(movieDelivery, VoiceCue::movie1);
  soundOn(movieGaleStrikes, SoundCue::gale);
  voiceOn(movieLaugh, VoiceCue::movie2);
  voiceOn(movieShout, VoiceCue::movie6);
  on(movieMusic, [this] { root().bgmplayerfunction(BgmCue::movie); });
  voiceOn(movieUphill, VoiceCue::movie3);
  voiceOn(movieWinningTile, VoiceCue::movie4);
  voiceOn(movieDisbelief, VoiceCue::movie7);
  voiceOn(movieServed, VoiceCue::movie5);
  soundOn(movieTitle, SoundCue::introRise);
  on(movieTitle, [this] { root().agarisyougou = WinTitle::mangan; });
  on(movieLength, std::move(startTitle));
  // Registered after startTitle for the same frame. The box is held by reference, so it must
  // outlive this handler.
  on(movieLength, [&box] { box.stopAt("nothing"); });
}

}  // namespace rumika
