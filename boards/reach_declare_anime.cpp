/*
 * Plays the riichi sound and shout at their frames, reports to the root at riichiHandsBack, and
 * rests on frame 1.
 */
#include "boards/reach_declare_anime.hpp"

#include "content/timelines/boards/stage_effects.hpp"

namespace rumika {

using namespace timelines;

ReachDeclareAnime::ReachDeclareAnime(Clip& parent) : GameClip(parent, "reachaction") {
  stopOn({1});
  soundOn(riichiStickLands, SoundCue::riichi);
  voiceOn(riichiShout, VoiceCue::riichi);
  on(riichiHandsBack, [this] { root().BattleAnimeEndfunc(AnimEndCode::riichi); });
}

}  // namespace rumika
