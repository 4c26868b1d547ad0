/*
 * Runs the last draw from its intro to its board. The intro's last frame moves the scene to
 * lastDrawBoardFrame, where the hand is redrawn and a hint charge may be spent.
 */
#include "boards/last_tumo_scene.hpp"

#include "content/timelines/boards/last_draw_intro.hpp"
#include "content/timelines/boards/last_draw_scene.hpp"

namespace rumika {

using namespace timelines;

LastTumoIntroPartAnime::LastTumoIntroPartAnime(Clip& parent) : Clip(parent, "whirl") {
  stopOn({lastFrame()});
  on(whirlRingSpins, [this] { m.playFrom(2); });
}

LastTumoIntroAnime::LastTumoIntroAnime(Clip& scene) : GameClip(scene, "intro") {
  on(2, [this] {
    root().soundplayerfunction(SoundCue::lastDrawStart);
    root().bgmplayerfunction(BgmCue::silence);
  });
  on(lastDrawTitleLands, [this] {
    root().soundplayerfunction(SoundCue::suspense);
    root().bgmplayerfunction(BgmCue::lastDraw);
    // The press is armed only once the title lands, so the start of the intro cannot be skipped.
    skbtn.onPress([this] { playFrom("stoppoint"); });
  });
  soundOn(lastDrawDoorsShut, SoundCue::shutter);
  on(lastFrame(), [&scene] { scene.stopAt(lastDrawBoardFrame); });
}

LastTumoScene::LastTumoScene(Clip& parent) : GameClip(parent, "lasttumodis") {
  stopOn({1, "s2", lastDrawBoardFrame});
  // A rule of the game: a charge of the hint skill is spent as the board opens.
  on(lastDrawBoardFrame, [this] { openBoard(); });
}

void LastTumoScene::openBoard() {
  lasttumo3.mochipais.mpai.mochipairewritefunc();
  // A reference, so the decrement reaches the root's own skill set. With 1 charge the hints appear
  // and 0 remain; at 0 the board opens without them.
  int& hintCharges = root().RUAskillset[PlayerSkillKind::lastDrawHint];
  if (hintCharges <= 0) return;
  --hintCharges;
  lasttumo3.pais.hintdisfunc();
}

}  // namespace rumika
