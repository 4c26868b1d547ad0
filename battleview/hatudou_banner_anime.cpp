/*
 * Rests on frame 1 and, once played, runs to the frame that hands back. There it sets the tutorial
 * page if one of two steps is current, then reports its end.
 */
#include "battleview/hatudou_banner_anime.hpp"

#include "content/timelines/battleview/skill_cutin.hpp"

namespace rumika {

HatudouBannerAnime::HatudouBannerAnime(Clip& parent) : GameClip(parent, "ougihatudoudis") {
  stopOn({1});
  soundOn(2, SoundCue::flourish);
  on(timelines::activationBannerHandsBack, [this] {
    turnTutorialPage();
    root().BattleAnimeEndfunc(AnimEndCode::activationBanner);
  });
}

void HatudouBannerAnime::turnTutorialPage() {
  if (root().atTutorialStep(TutorialStep::specialMove)) root().tutorialdis.stopAt("s10");
  if (root().atTutorialStep(TutorialStep::discardMove)) root().tutorialdis.stopAt("s12");
}

}  // namespace rumika
