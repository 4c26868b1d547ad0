/*
 * Plays the presentation of a win by tying actions to frames of the clip's timeline. The hand is
 * scored first, because the sound, voice and dora indicator of later frames depend on the title
 * that is then in the root. The last frame waits for OK, which hands control back to the root and
 * rewinds the clip.
 */
#include "battleview/agari_shutter_scene.hpp"

#include <optional>

#include "content/timelines/battleview/win_presentation.hpp"

namespace rumika {
namespace {

using namespace timelines;

struct TitleCues {
  SoundCue sound;
  // Empty for a title that is announced by its sound alone.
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

// The rows follow the order of WinTitle, so a title added there needs its row in the same place,
// or this reads the wrong one or past the end.
const TitleCues& cuesOf(WinTitle title) {
  return titleCues[numberOf(title)];
}

int indicatorFrame(const RulesEngine& hand) {
  const bool withheld = hand.agarisyougou == WinTitle::sanbaiman || hand.agarisyougou >= WinTitle::yakuman;
  if (withheld || hand.kanncount == meldSlotCount) return DoraIndicatorDisplay::emptyFrame;
  // The second argument holds only for a closed hand that declared reach, the case in which the
  // rules of mahjong reveal ura dora.
  return DoraIndicatorDisplay::frameFor(hand.kanncount, hand.menzenable && hand.reachkaketa);
}

}  // namespace

AgariShutterScene::AgariShutterScene(Clip& parent) : GameClip(parent, "shutterensyutu") {
  stopOn({1, winLength});
  soundOn(winSlam, SoundCue::shutter);
  // A rule of the game: the hand is scored here, before the doors let its light through.
  on(winScored, [this] { score(); });
  soundOn(winSuspense, SoundCue::chime);
  on(winTitleLands, [this] { root().soundplayerfunction(cuesOf(root().agarisyougou).sound); });
  on(winTitleCalled, [this] {
    if (const auto voice = cuesOf(root().agarisyougou).voice) root().voiceplayerfunction(*voice);
  });
  on(winListed + 1, [this] { markChombo(); });
  on(winHandShown, [this] { showHand(); });
  on(winShareable, [this] { sharebtn.arm(); });
  on(winTileShown, [this] { showWinningTile(); });
  on(winLength, [this] { awaitOk(); });
}

// A plain win jumps ahead to the skip label, and the titles between simply play on. From
// countedYakuman upwards the timeline halts for the cut-in, and nothing in this class starts it
// again, so that has to come from outside.
void AgariShutterScene::score() {
  root().agari_hanteifunc(JudgeLevel::full);
  if (root().agarisyougou == WinTitle::plain) {
    playFrom("skippoint");
  } else if (root().agarisyougou >= WinTitle::countedYakuman) {
    root().battleANIMEfunc(AnimStepCode::yakumanCutin);
    stop();
  }
}

/// The yaku list has entered by now, and made that decision.
void AgariShutterScene::markChombo() {
  if (!root().chomboflug) return;
  heroine.stopAt(2);
  penalty.stopAt(2);
}

void AgariShutterScene::showHand() {
  mochipais.mpai.mochipairewritefunc();
  mochipais.playFrom("in");
  kanpaidis.mochipaikanrewritefunc();
  kanpaidis.lightUraDoraKans();
}

void AgariShutterScene::showWinningTile() {
  tumorondis.stopAt(root().tumoronflug ? 1 : 2);
  const TileCode tile = root().lasttumo;
  lastpaidis.pai.showTile(tile);
  if (root().isDora(tile) || root().isUraDora(tile)) lastpaidis.playFrom("doradis");
  doradis.stopAt(indicatorFrame(root()));
}

void AgariShutterScene::awaitOk() {
  if (root().inTutorial()) root().tutorialdis.stopAt("s9");
  okbtn.onPress([this] { okbtnlick(); });
}

void AgariShutterScene::okbtnlick() {
  root().afterAGARIfunc();
  // Frame 1 is a stop frame, so the clip rests there until it is played for another win.
  stopAt(1);
}

}  // namespace rumika
