/*
 * Rests on frame 1 until it is played from outside, then cues the voice and reports its end to the
 * battle.
 */
#include "battleview/yakuman_cutin_anime.hpp"

#include "content/timelines/battleview/yakuman/cutin.hpp"

namespace rumika {

using namespace timelines;

YakumanCutinAnime::YakumanCutinAnime(Clip& parent) : GameClip(parent, "YAKUMANENSYUTU") {
  stopOn({1});
  voiceOn(yakumanCall, VoiceCue::yakumanCall);
  on(yakumanHandBack, [this] { root().BattleAnimeEndfunc(AnimEndCode::yakumanCutin); });
}

}  // namespace rumika
