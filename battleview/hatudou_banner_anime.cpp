#include "battleview/hatudou_banner_anime.hpp"

namespace rumika {

HatudouBannerAnime::HatudouBannerAnime(Clip& parent) : GameClip(parent, "ougihatudoudis") {
  stopOn({1});
  soundOn(2, SoundCue::flourish);
  on(46, [this] {
    if (root().inTutorial()) turnTutorialPage();
    root().BattleAnimeEndfunc(AnimEndCode::activationBanner);
  });
}

void HatudouBannerAnime::turnTutorialPage() {
  constexpr int afterOpponentSkill = 8;
  constexpr int afterSpecialMove = 9;
  if (root().tutorialstorynum == afterOpponentSkill) root().tutorialdis.stopAt("s10");
  if (root().tutorialstorynum == afterSpecialMove) root().tutorialdis.stopAt("s12");
}

}  // namespace rumika
