#include "battleview/battle_opening_anime.hpp"

#include "battleview/battle_control_panel.hpp"

namespace rumika {

OpeningStampAnime::OpeningStampAnime(Clip& parent) : GameClip(parent, "stamp") {
  stopOn({19});
  for (const int beat : {2, 6, 10, 14}) soundOn(beat, SoundCue::stamp);
}

TekiTweenAnime::TekiTweenAnime(Clip& parent) : GameClip(parent, "opponent") {
  on(1, [this] { tekij.stopAt(numberOf(root().taisenTEKI) + 2); });
}

BattleOpeningAnime::BattleOpeningAnime(Clip& parent) : GameClip(parent, "battleOPset") {
  stopOn({1});
  soundOn(9, SoundCue::shutter);
  on(19, [this] { root().battleinitfunc(HandSetup::firstHand); });
  on(26, [this] { skipbtn.onPress([this] { playFrom("stoppoint"); }); });
  soundOn(45, SoundCue::versus);
  voiceOn(64, VoiceCue::battleStart);
  soundOn(140, SoundCue::gong);
  on(156, [this] { root().battleinit2func(); });
  on(165, [this] { root().battleview.mojiensyutu.playFrom(2); });
}

}  // namespace rumika
