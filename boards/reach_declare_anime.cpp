#include "boards/reach_declare_anime.hpp"

namespace rumika {

ReachDeclareAnime::ReachDeclareAnime(Clip& parent) : GameClip(parent, "reachaction") {
  stopOn({1});
  soundOn(8, SoundCue::riichi);
  voiceOn(35, VoiceCue::riichi);
  on(80, [this] { root().BattleAnimeEndfunc(AnimEndCode::riichi); });
}

}  // namespace rumika
