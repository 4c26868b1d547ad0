#include "boards/last_tumo_scene.hpp"

namespace rumika {

namespace {

constexpr int boardFrame = 3;

}  // namespace

LastTumoIntroPartAnime::LastTumoIntroPartAnime(Clip& parent) : Clip(parent, "whirl") {
  stopOn({68});
  on(10, [this] { m.playFrom(2); });
}

LastTumoIntroAnime::LastTumoIntroAnime(Clip& scene) : GameClip(scene, "intro") {
  on(2, [this] {
    root().soundplayerfunction(SoundCue::lastDrawStart);
    root().bgmplayerfunction(BgmCue::silence);
  });
  on(30, [this] {
    root().soundplayerfunction(SoundCue::suspense);
    root().bgmplayerfunction(BgmCue::lastDraw);
    skbtn.onPress([this] { playFrom("stoppoint"); });
  });
  soundOn(117, SoundCue::shutter);
  on(190, [&scene] { scene.stopAt(boardFrame); });
}

LastTumoScene::LastTumoScene(Clip& parent) : GameClip(parent, "lasttumodis") {
  stopOn({1, "s2", boardFrame});
  on(boardFrame, [this] { openBoard(); });
}

void LastTumoScene::openBoard() {
  lasttumo3.mochipais.mpai.mochipairewritefunc();
  int& hintCharges = root().RUAskillset[PlayerSkillKind::lastDrawHint];
  if (hintCharges <= 0) return;
  --hintCharges;
  lasttumo3.pais.hintdisfunc();
}

}  // namespace rumika
