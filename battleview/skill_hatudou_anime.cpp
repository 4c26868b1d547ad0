/*
 * Plays the announcement of an opponent's skill: one call starts speech, portrait and backdrop
 * together, and the backdrop's timer alone reports the end to the battle.
 */
#include "battleview/skill_hatudou_anime.hpp"

#include "content/timelines/battleview/skill_cutin.hpp"

namespace rumika {

SkillCutinTimerAnime::SkillCutinTimerAnime(Clip& parent) : GameClip(parent, "dd") {
  stopOn({1});
  on(timelines::skillCutinHandsBack, [this] { root().BattleAnimeEndfunc(AnimEndCode::skillCutin); });
}

TekiCutinAnime::TekiCutinAnime(Clip& parent) : GameClip(parent, "jinbutucutin") {
  stopOn({1});
  on(2, [this] {
    pp.stopAt(numberOf(root().taisenTEKI) + 1);
    ss.stopAt(numberOf(root().taisenTEKI) + 1);
  });
  soundOn(timelines::skillCutinSweep, SoundCue::cutIn);
}

void SkillHatudouAnime::skillhatudouANIMEfunc() {
  const int opponent = numberOf(root().taisenTEKI);
  // Opponent number 0 gets speech frame 3 and line frame 1.
  serifudis.stopAt(opponent + 3);
  serifudis.ss.playFrom(2);
  serifudis.ss.line.stopAt(opponent + 1);
  jinbutucutin.playFrom(2);
  cutback.stopAt(2);
  // The timer rests on frame 1, so without this start the cut-in would not hand back.
  cutback.dd.playFrom(2);
}

}  // namespace rumika
