#include "battleview/agari_shutter_scene.hpp"

#include <optional>

namespace rumika {
namespace {

struct TitleCues {
  SoundCue sound;
  std::optional<VoiceCue> voice;
};

/// By `WinTitle`.
constexpr std::array<TitleCues, 10> titleCues{{
    {SoundCue::chime, {}},
    {SoundCue::chime, {}},
    {SoundCue::fanfare, VoiceCue::mangan},
    {SoundCue::fanfare, VoiceCue::haneman},
    {SoundCue::greatWin, VoiceCue::baiman},
    {SoundCue::greatWin, VoiceCue::sanbaiman},
    {SoundCue::yakumanWin, VoiceCue::yakuman},
    {SoundCue::yakumanWin, VoiceCue::yakuman},
    {SoundCue::yakumanWin, VoiceCue::doubleYakuman},
    {SoundCue::yakumanWin, VoiceCue::tripleYakuman},
}};

const TitleCues& cuesOf(WinTitle title) {
  return titleCues[numberOf(title)];
}

}  // namespace

AgariShutterScene::AgariShutterScene(Clip& parent) : GameClip(parent, "shutterensyutu") {
  stopOn({1, 210});
  soundOn(9, SoundCue::shutter);
  on(29, [this] { score(); });
  soundOn(30, SoundCue::chime);
  on(109, [this] { root().soundplayerfunction(cuesOf(root().agarisyougou).sound); });
  on(112, [this] {
    if (const auto voice = cuesOf(root().agarisyougou).voice) root().voiceplayerfunction(*voice);
  });
  on(138, [this] { showHand(); });
  on(151, [this] { sharebtn.arm(); });
  on(152, [this] { showWinningTile(); });
  on(210, [this] { awaitOk(); });
}

void AgariShutterScene::score() {
  root().agari_hanteifunc(JudgeLevel::full);
  if (root().agarisyougou == WinTitle::plain) {
    playFrom("skippoint");
  } else if (root().agarisyougou >= WinTitle::countedYakuman) {
    root().battleANIMEfunc(AnimStepCode::yakumanCutin);
    stop();
  }
}

void AgariShutterScene::showHand() {
  if (root().chomboflug) {
    heroine.stopAt(2);
    penalty.stopAt(2);
  }
}

void AgariShutterScene::showWinningTile() {
  tumorondis.stopAt(root().tumoronflug ? 1 : 2);
}

void AgariShutterScene::awaitOk() {
  if (root().inTutorial()) root().tutorialdis.stopAt("s9");
  okbtn.onPress([this] {
    root().afterAGARIfunc();
    stopAt(1);
  });
}

}  // namespace rumika
