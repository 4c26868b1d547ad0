/*
 * Plays the end of a battle as a sequence of frames: the call, the verdict, the lines that explain
 * the grade, then the gains. It only reads results that are already in the root and turns each
 * into a frame number or a figure. The clip holds on the gains frame, where the controls are
 * armed, until the player leaves.
 */
#include "battleview/battle_result_board.hpp"

#include "boards/pai_stage_board.hpp"
#include "content/timelines/battleview/result_board.hpp"

namespace rumika {

using namespace timelines;
namespace {

// A loss is tested first, so `firstBATTLEflug` makes no difference to a lost battle.
BonusLine outcomeLine(const BattleRecord& battle) {
  if (battle.syoubukekka == BattleOutcome::lost) return BonusLine::lost;
  return battle.firstBATTLEflug ? BonusLine::firstClear : BonusLine::fought;
}

BonusLine finishLine(const BattleRecord& battle) {
  if (battle.syoubukekka != BattleOutcome::won) return BonusLine::empty;
  return battle.overkillcount == 0 ? BonusLine::exactFinish : BonusLine::overkill;
}

}  // namespace

ResultBonusLineDisplay::ResultBonusLineDisplay(Clip& parent, std::string_view name) : GameClip(parent, name) {
  // The figure is filled in when the overkill frame is reached, so a line that stops on another
  // frame never reads the count.
  on(BonusLine::overkill, [this] { overkilldis.show(root().overkillcount); });
}

ReviewPromptWindow::ReviewPromptWindow(Clip& parent) : GameClip(parent, "rwdis") {
  stopOn({1, lastFrame()});
  // The buttons get their handlers on the last frame, once the prompt has fully played in. Either
  // answer sends it back to rest on frame 1.
  on(lastFrame(), [this] {
    reviewbtn.onPress(clicking([this] {
      root().reviewshare();
      stopAt(1);
    }));
    nobtn.onPress(clicking([this] { stopAt(1); }));
  });
}

void BattleResultBoard::Capsule::showGrade(CapsuleGrade grade) {
  stopAt(grade == 0 ? 1 : 2);
  naka.stopAt(grade);
}

BattleResultBoard::BattleResultBoard(Clip& parent) : GameClip(parent, "syoubuaridis") {
  stopOn({1, resultGains});
  on(resultCall, [this] { callTheEnd(); });
  on(resultVerdict, [this] { showVerdict(); });
  on(resultStageCleared, [this] { root().paistage.ps.stopAt("none"); });
  on(resultLines, [this] { explainGrade(); });
  on(resultGains, [this] {
    showGains();
    offerControls();
  });
}

void BattleResultBoard::callTheEnd() {
  root().bgmplayerfunction(BgmCue::silence);
  root().soundplayerfunction(SoundCue::fanfare);
  root().voiceplayerfunction(VoiceCue::battleOver);
  // A draw has its own backdrop on frame 2; a win and a loss share frame 1.
  sb.stopAt(root().syoubukekka == BattleOutcome::drawn ? 2 : 1);
  siropika.playFrom(2);
}

void BattleResultBoard::showVerdict() {
  if (root().syoubukekka == BattleOutcome::won) {
    winlose.stopAt(1);
    siropika.playFrom(2);
  } else {
    winlose.stopAt(root().syoubukekka == BattleOutcome::lost ? 2 : 3);
  }
  root().soundplayerfunction(SoundCue::chime);
}

void BattleResultBoard::explainGrade() {
  naiyou.h[0].stopAt(outcomeLine(root()));
  naiyou.h[1].stopAt(finishLine(root()));
  naiyou.h[2].stopAt(root().yakumandoneflug ? BonusLine::yakuman : BonusLine::empty);
  // The rank must lie between 1 and 5. Rank 1 gives frame 8 and rank 5 gives frame 12, while rank
  // 0 would land on `exactFinish`, frame 7.
  naiyou.h[3].stopAt(numberOf(BonusLine::firstRank) + root().rankBATTLE - 1);
}

void BattleResultBoard::showGains() {
  getEXPdis.show(root().getEXP);
  getZUKtdis.show(root().getZUK);
  gtya[0].showGrade(root().getGACHA1);
  gtya[1].showGrade(root().getGACHA2);
}

void BattleResultBoard::offerControls() {
  // Both counts belong to entry 0: one battle and one win. With two battles and one win the prompt
  // stays on frame 1.
  const bool beatFirstOpponentAtOnce = root().wincountarray[0] == 1 && root().BATTLEcountarray[0] == 1;
  if (beatFirstOpponentAtOnce) rwdis.playFrom(2);
  sharebtn.arm();
  backbtn.onPress(clicking([this] { root().gamechudanfunc(); }));
}

}  // namespace rumika
