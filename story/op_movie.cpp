#include "story/op_movie.hpp"

namespace rumika {

OPmovie::OPmovie(Clip& box, Action startTitle) : GameClip(box, "OPmovie") {
  soundOn(8, SoundCue::shutter);
  voiceOn(63, VoiceCue::movie1);
  soundOn(153, SoundCue::gale);
  voiceOn(181, VoiceCue::movie2);
  voiceOn(397, VoiceCue::movie6);
  on(416, [this] { root().bgmplayerfunction(BgmCue::movie); });
  voiceOn(440, VoiceCue::movie3);
  voiceOn(861, VoiceCue::movie4);
  voiceOn(893, VoiceCue::movie7);
  voiceOn(941, VoiceCue::movie5);
  soundOn(1052, SoundCue::introRise);
  on(1052, [this] { root().agarisyougou = WinTitle::mangan; });
  on(1150, std::move(startTitle));
  on(1150, [&box] { box.stopAt("nothing"); });
}

}  // namespace rumika
