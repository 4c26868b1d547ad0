#include "battleview/yakuman_cutin_anime.hpp"

namespace rumika {

YakumanCutinAnime::YakumanCutinAnime(Clip& parent) : GameClip(parent, "YAKUMANENSYUTU") {
  stopOn({1});
  voiceOn(45, VoiceCue::yakumanCall);
  on(900, [this] { root().BattleAnimeEndfunc(AnimEndCode::yakumanCutin); });
}

}  // namespace rumika
