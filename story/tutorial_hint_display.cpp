#include "story/tutorial_hint_display.hpp"

#include "battleview/battle_control_panel.hpp"
#include "boards/pai_stage_board.hpp"
#include "content/timelines/story/tutorial_overlay.hpp"

namespace rumika {

using timelines::Gesture;

namespace {

struct Pick {
  TutorialStep step;
  Gesture gesture;
};

constexpr Pick picks[]{
    {TutorialStep::firstPick, Gesture::firstPick},         {TutorialStep::pickPair, Gesture::pickPair},
    {TutorialStep::pickSingle, Gesture::pickSingle},       {TutorialStep::pickBlock, Gesture::pickBlock},
    {TutorialStep::discardMove, Gesture::pickReplacement}, {TutorialStep::lastPick, Gesture::lastPick}};

}  // namespace

TutorialGuide::TutorialGuide(Clip& parent) : GameClip(parent, "guide") {
  on(1, [this] { onTick([this] { stopAt(awaitedGesture()); }); });
}

Gesture TutorialGuide::awaitedGesture() const {
  const GameRoot& game = root();
  if (!game.inTutorial()) return Gesture::none;
  const BattleControlPanel& view = game.battleview;
  if (view.OUGIswindow.ruakill[0].isVisible()) return Gesture::takeMove;
  if (view.OUGIbtn.isOn()) return Gesture::openMoves;
  if (view.ponbtn.isOn()) return Gesture::pon;
  if (game.RUAskillset[PlayerSkillKind::discardMove] > 0) {
    return view.ougihatudoudis.isPlaying() ? Gesture::none : Gesture::discard;
  }
  if (!view.tumobtn.isOn()) return awaitedPick();
  // The last lesson opens when the stage has changed, and should not be hurried past.
  const bool held = game.paistage.changeactdis.isPlaying() || !view.OUGIswindow.isAt(1);
  return held ? Gesture::none : Gesture::draw;
}

Gesture TutorialGuide::awaitedPick() const {
  const GameRoot& game = root();
  const PaiStageBoard& board = game.paistage;
  // The last draw uses `swait` too, but by then the hand is full.
  if (!game.swait || game.tlimitcount >= GameRoot::fullHand) return Gesture::none;
  if (board.ps.isPlaying() || board.changeactdis.isPlaying()) return Gesture::none;
  for (const auto [step, gesture] : picks) {
    if (!game.atTutorialStep(step)) continue;
    const bool shutOut =
        game.selecnowcount == 0 && !board.ps.pais.withinReach(timelines::firstCellOf(gesture));
    return shutOut ? Gesture::freeStart : gesture;
  }
  return Gesture::none;
}

DiscardHint::DiscardHint(Clip& parent) : GameClip(parent, "discardHint") {
  on(1, [this] { onTick([this] { stopAt(canDiscard() ? 2 : 1); }); });
}

bool DiscardHint::canDiscard() const {
  const BattleControlPanel& view = root().battleview;
  const bool choosingCall = view.textpannel.isAt("chieattention") || view.textpannel.isAt("kannattention");
  return view.tumobtn.isOn() && view.OUGIswindow.isAt(1) && !choosingCall;
}

WaitDiagram::WaitDiagram(Clip& parent, std::string_view name) : GameClip(parent, name) {
  on(1, [this] {
    if (root().ruaLV >= specialMoveLevel) stopAt(2);
  });
}

TutorialHintDisplay::TutorialHintDisplay(Clip& parent) : GameClip(parent, "tutorialdis") {
  for (int run = 0; run < NEXTbtn.size(); ++run) {
    wire(timelines::nextButtonRuns[run].first, NEXTbtn[run], [this] { nextFrame(); });
  }
  for (int run = 0; run < BACKbtn.size(); ++run) {
    wire(timelines::backButtonRuns[run].first, BACKbtn[run], [this] { previousFrame(); });
  }
  wire(timelines::reminderPage, endbtn, [this] { stopAt(1); });

  on(timelines::closingPages.back(), [this] { root().gamechudanfunc(); });
  // A rule of the tutorial: this page fills the heroine's skill gauge.
  on(timelines::giftPage, [this] { fillGauge(); });
  for (const int frame : timelines::closingPages) on(frame, [this] { stopAt(1); });
}

// All act on release and on nothing else, so one tap turns one page.
void TutorialHintDisplay::wire(int frame, Button& button, Action turn) {
  on(frame, [&button, handler = clicking(std::move(turn))] { button.onRelease(handler); });
}

void TutorialHintDisplay::fillGauge() {
  root().soundplayerfunction(SoundCue::powerUp);
  root().ruaSKILLP = maxSkillPoints;
  root().kanablejudge(CallCheck::allCalls);
}

}  // namespace rumika
